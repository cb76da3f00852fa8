#pragma once
// Small judgements about the memo's text that the window's status line and
// its Enter and Copy choices rest on.

#include <QString>
#include <QStringView>
#include <string_view>

#include "message/hex_reader.h"
#include "message/text_counts.h"

namespace velsor {

// The characters a person counts (message/text_counts.h), in a Qt text.
qsizetype CountCharacters(QStringView text);

// The line breaks of a text the memo takes as it comes: CR LF, CR, LF, U+2028
// (line separator), U+2029 (paragraph separator), and U+FDD0 and U+FDD1, which
// Qt's text document takes as breaks too. The memo shows each as a line break
// and gives each back as it came until the text is edited.
constexpr bool IsLineBreak(char16_t c) {
  return c == u'\n' || c == u'\r' || (c & 0xFFFE) == 0x2028 || (c & 0xFFFE) == 0xFDD0;
}
// The length of the line break that starts at text[i]: 2 for CR LF, 1 for any
// other, 0 when text[i] is no line break.
std::size_t LineBreakLength(std::u16string_view text, std::size_t i);

// True when nothing is left once every code unit up to U+0020 is trimmed.
bool IsBlank(std::u16string_view text);

// True when a Qt text reads as a hex text, as Decrypt takes it
// (message/hex_reader.h).
bool HoldsHexText(QStringView text);

// Overwrites the characters of a text this code owns alone. A text that
// shares its characters with another (a widget's, say) is left as it is:
// writing to it would only wipe a fresh copy.
void WipeOwnedText(QString& text);

}  // namespace velsor
