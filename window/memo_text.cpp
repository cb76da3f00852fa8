/*
 * Counts the characters a person sees, finds where a text stops at its first U+0000, and judges
 * whether a text is blank or reads as hex. It also wipes a Qt text this code owns alone. Each Qt
 * overload borrows the QString's UTF-16 units as a std::u16string_view and passes them to the
 * version that takes one.
 */
#include "window/memo_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "crypto/bytes.h"
#include "message/hex_reader.h"
#include "message/message_error.h"
#include "message/utf8.h"

namespace velsor {

namespace {

// The view borrows the Qt text's buffer, so it must not outlive that text.
std::u16string_view View(QStringView text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

}  // namespace

qsizetype CountCharacters(std::u16string_view text) {
  if (text.empty()) return 0;
  // Every unit counts but the second of a pair: branch-free, so the compiler
  // reads the text in vectors.
  const auto bit = [](bool b) { return static_cast<qsizetype>(b); };
  qsizetype seconds = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char16_t before = text[i - 1];
    const char16_t c = text[i];
    // A low surrogate after a high one, or LF after CR, counts as a second unit: "a\r\n" has 3
    // units and 1 second, so 2 characters.
    seconds += (bit(IsLowSurrogate(c)) & bit(IsHighSurrogate(before))) | (bit(c == u'\n') & bit(before == u'\r'));
  }
  return static_cast<qsizetype>(text.size()) - seconds;
}

std::size_t LengthBeforeNul(std::u16string_view text) {
  // Runs without a 0 are passed over branch-free, in vectors.
  constexpr std::size_t kRun = 32;
  std::size_t i = 0;
  // A run holding a 0 stops the loop, and the scan below finds its exact place; it also scans the
  // tail shorter than kRun. Size 40 with a 0 at 35: the run 0–31 has none, 32+32 > 40 ends the
  // loop, and the scan stops at 35.
  for (; i + kRun <= text.size(); i += kRun) {
    unsigned zero = 0;
    for (std::size_t j = 0; j < kRun; ++j) zero |= static_cast<unsigned>(text[i + j] == 0);
    if (zero != 0) break;
  }
  while (i < text.size() && text[i] != 0) ++i;
  return i;
}

qsizetype CountCharacters(QStringView text) { return CountCharacters(View(text)); }

bool IsBlank(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c <= u' '; });
}

bool HoldsHexText(std::u16string_view text) {
  HexTextReader reader;
  std::array<uint8_t, 4096> scratch;
  try {
    while (!text.empty()) {
      const HexTextReader::Step step = reader.Read(text, scratch.data(), scratch.size());
      text.remove_prefix(step.consumed);
    }
    // An empty text skips the loop, so Finish alone decides.
    reader.Finish();
    return true;
  } catch (const MessageError&) {
    // Any MessageError from Read or Finish means the text does not read as hex.
    return false;
  }
}

bool HoldsHexText(QStringView text) { return HoldsHexText(View(text)); }

void WipeOwnedText(QString& text) {
  if (text.isEmpty() || !text.isDetached()) return;
  SecureWipe(text.data(), static_cast<std::size_t>(text.size()) * sizeof(QChar));
}

}  // namespace velsor
