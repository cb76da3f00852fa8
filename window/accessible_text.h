#pragma once
// What the memo's two text interfaces (its document, and a large text) share:
// answers about words, sentences and paragraphs found in a stretch of text
// around the offset asked for, so that no question about a text of megabytes
// copies the whole text.

#include <QAccessible>
#include <QString>

namespace velsor {

// Qt's own rule for the unit (character, word, sentence, paragraph or the
// whole text) of boundary that holds offset, applied to the text of `full`
// up to kTextAround characters on each side of offset.
QString TextAtOffsetNearby(const QAccessibleTextInterface& full, int offset, QAccessible::TextBoundaryType boundary,
                           int* startOffset, int* endOffset);

// The unit before the one at offset, and the one after it, from textAtOffset.
QString TextBeforeUnit(const QAccessibleTextInterface& full, int offset, QAccessible::TextBoundaryType boundary,
                       int* startOffset, int* endOffset);
QString TextAfterUnit(const QAccessibleTextInterface& full, int offset, QAccessible::TextBoundaryType boundary,
                      int* startOffset, int* endOffset);

inline constexpr int kTextAround = 4096;

}  // namespace velsor
