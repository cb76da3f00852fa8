#include "window/memo_text.h"

#include <algorithm>
#include <cstdint>

#include "crypto/bytes.h"

namespace velsor {

namespace {

std::u16string_view View(QStringView text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

}  // namespace

qsizetype CountCharacters(QStringView text) { return static_cast<qsizetype>(CountCharacters(View(text))); }

std::size_t LineBreakLength(std::u16string_view text, std::size_t i) {
  if (!IsLineBreak(text[i])) return 0;
  return text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
}

bool IsBlank(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c <= u' '; });
}

bool HoldsHexText(QStringView text) { return HoldsHexText(View(text)); }

void WipeOwnedText(QString& text) {
  if (text.isEmpty() || !text.isDetached()) return;
  SecureWipe(text.data(), static_cast<std::size_t>(text.size()) * sizeof(QChar));
}

}  // namespace velsor
