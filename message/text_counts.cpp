#include "message/text_counts.h"

#include "message/utf8.h"

namespace velsor {

std::size_t CountCharacters(std::u16string_view text) {
  if (text.empty()) return 0;
  // Every unit counts but the second of a pair: branch-free, so the compiler
  // reads the text in vectors.
  const auto bit = [](bool b) { return static_cast<std::size_t>(b); };
  std::size_t seconds = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char16_t before = text[i - 1];
    const char16_t c = text[i];
    seconds += (bit(IsLowSurrogate(c)) & bit(IsHighSurrogate(before))) | (bit(c == u'\n') & bit(before == u'\r'));
  }
  return text.size() - seconds;
}

std::size_t LengthBeforeNul(std::u16string_view text) {
  // Runs without a 0 are passed over branch-free, in vectors.
  constexpr std::size_t kRun = 32;
  std::size_t i = 0;
  for (; i + kRun <= text.size(); i += kRun) {
    unsigned zero = 0;
    for (std::size_t j = 0; j < kRun; ++j) zero |= static_cast<unsigned>(text[i + j] == 0);
    if (zero != 0) break;
  }
  while (i < text.size() && text[i] != 0) ++i;
  return i;
}

}  // namespace velsor
