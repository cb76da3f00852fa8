#pragma once
// UTF-8 sequences, for the code that reads and writes them at the edges: what
// a lead byte starts, and the bytes of a code point; and the surrogate pairs
// of UTF-16, which carry the code points above U+FFFF.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velsor {

// A multi-byte sequence as its lead byte announces it: the lead's share of the
// code point, the continuation bytes that follow, and the smallest code point
// such a sequence may carry (anything smaller is an overlong form).
struct Utf8Lead {
  uint32_t bits;
  std::size_t trail;
  uint32_t minimum;
};

// Nothing for a byte that cannot lead a multi-byte sequence (ASCII, a
// continuation byte, C0, C1, F5-FF).
inline std::optional<Utf8Lead> Utf8LeadOf(uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return Utf8Lead{lead & 0x1Fu, 1, 0x80};
  if (lead >= 0xE0 && lead <= 0xEF) return Utf8Lead{lead & 0x0Fu, 2, 0x800};
  if (lead >= 0xF0 && lead <= 0xF4) return Utf8Lead{lead & 0x07u, 3, 0x10000};
  return std::nullopt;
}

// A high surrogate (D800-DBFF) followed by a low one (DC00-DFFF) is one code
// point above U+FFFF; either alone is unpaired.
constexpr bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
constexpr bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

// The code point of a high and a low surrogate.
constexpr char32_t CodePointOfPair(char32_t high, char32_t low) {
  return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// True when the units at i and i + 1 of text are a surrogate pair.
constexpr bool IsSurrogatePairAt(std::u16string_view text, std::size_t i) {
  return IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]);
}

// The two units of a code point above U+FFFF.
constexpr char16_t HighSurrogateOf(char32_t cp) { return static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)); }
constexpr char16_t LowSurrogateOf(char32_t cp) { return static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)); }

// True for a code point that a finished sequence may carry.
inline bool Utf8Allows(uint32_t cp, const Utf8Lead& lead) {
  return cp >= lead.minimum && cp <= 0x10FFFF && !IsSurrogate(cp);
}

// Writes the UTF-8 of cp (at most 4 bytes) at out; returns the count.
inline std::size_t PutUtf8(char32_t cp, char* out) {
  if (cp < 0x80) {
    out[0] = static_cast<char>(cp);
    return 1;
  }
  if (cp < 0x800) {
    out[0] = static_cast<char>(0xC0 | (cp >> 6));
    out[1] = static_cast<char>(0x80 | (cp & 0x3F));
    return 2;
  }
  if (cp < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (cp >> 12));
    out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (cp >> 18));
  out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (cp & 0x3F));
  return 4;
}

}  // namespace velsor
