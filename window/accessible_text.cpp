/*
 * Answers Qt's boundary questions for a long accessible text. Only the characters near the asked
 * offset are copied into a Stretch, Qt's default textAtOffset finds the unit there, and the result
 * is shifted back to full-text offsets. The before and after answers step from the unit at the
 * offset to its neighbour through the full text's own textAtOffset.
 */
#include "window/accessible_text.h"

#include <algorithm>

namespace velsor {

namespace {

// A stretch of a text, answering as a whole text, so that Qt's own rules for
// boundaries (QAccessibleTextInterface's defaults) apply to it.
class Stretch final : public QAccessibleTextInterface {
 public:
  explicit Stretch(QString text) : fText(std::move(text)) {}

  // No selection and the cursor at 0: only the text and its length matter to the boundary
  // defaults.
  void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override {
    return fText.mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(fText.size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

 private:
  QString fText;
};

// True when offset falls between the two halves of a surrogate pair, so a cut there would split
// it.
bool IsLowSurrogateAt(const QAccessibleTextInterface& full, int offset) {
  return offset > 0 && offset < full.characterCount() && full.text(offset, offset + 1).front().isLowSurrogate();
}

}  // namespace

QString TextAtOffsetNearby(const QAccessibleTextInterface& full, int offset, QAccessible::TextBoundaryType boundary,
                           int* startOffset, int* endOffset) {
  const int count = full.characterCount();
  *startOffset = *endOffset = -1;
  // An out-of-range offset answers empty with both offsets at -1; the size itself is allowed, as
  // the end of the text.
  if (offset < 0 || offset > count) return {};
  if (boundary == QAccessible::NoBoundary) {
    *startOffset = 0;
    *endOffset = count;
    return full.text(0, count);
  }
  // Offset 10000 in a text of 20000 takes characters 5904 to 14096, and the stretch is asked about
  // its offset 4096; a unit longer than this window is cut at the window's edge.
  int from = std::max(offset - kTextAround, 0);
  int to = std::min(offset + kTextAround, count);
  if (IsLowSurrogateAt(full, from)) --from;  // a pair stays whole
  if (IsLowSurrogateAt(full, to)) ++to;
  const Stretch stretch(full.text(from, to));
  const QString unit = stretch.textAtOffset(offset - from, boundary, startOffset, endOffset);
  // Back from stretch offsets to full-text offsets; -1 stays -1.
  if (*startOffset >= 0) *startOffset += from;
  if (*endOffset >= 0) *endOffset += from;
  return unit;
}

QString TextBeforeUnit(const QAccessibleTextInterface& full, int offset, QAccessible::TextBoundaryType boundary,
                       int* startOffset, int* endOffset) {
  int start = 0;
  int end = 0;
  full.textAtOffset(offset, boundary, &start, &end);
  *startOffset = *endOffset = -1;
  // A start of 0 means the unit is the first, and -1 that none was found; neither has a unit
  // before it.
  if (start <= 0) return {};
  return full.textAtOffset(start - 1, boundary, startOffset, endOffset);
}

QString TextAfterUnit(const QAccessibleTextInterface& full, int offset, QAccessible::TextBoundaryType boundary,
                      int* startOffset, int* endOffset) {
  int start = 0;
  int end = 0;
  full.textAtOffset(offset, boundary, &start, &end);
  *startOffset = *endOffset = -1;
  // A unit that reaches the end of the text has nothing after it.
  if (end < 0 || end >= full.characterCount()) return {};
  return full.textAtOffset(end, boundary, startOffset, endOffset);
}

}  // namespace velsor
