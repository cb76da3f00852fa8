#include "window/large_text_accessible.h"

#include <limits>

#include "window/accessible_text.h"
#include "window/large_text.h"
#include "window/large_text_view.h"

namespace velsor {

namespace {

// Qt's text interfaces count in int; a text past that is read up to there.
int Clamped(qsizetype n) { return static_cast<int>(std::min<qsizetype>(n, std::numeric_limits<int>::max())); }

}  // namespace

LargeTextAccessible::LargeTextAccessible(LargeTextView& view, std::function<qsizetype()> caret)
    : fView(view), fCaret(std::move(caret)) {}

const LargeText* LargeTextAccessible::Text() const { return fView.Text().get(); }

int LargeTextAccessible::characterCount() const { return Text() ? Clamped(Text()->Size()) : 0; }

QString LargeTextAccessible::text(int startOffset, int endOffset) const {
  if (!Text()) return {};
  if (endOffset < 0) endOffset = characterCount();  // to the end, as AT-SPI asks with -1
  return Text()->Slice(startOffset, endOffset);
}

// The view's one selection, from a drag or Ctrl+A.
void LargeTextAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || !fView.HasSelection()) return;
  *startOffset = Clamped(fView.SelectionStart());
  *endOffset = Clamped(fView.SelectionEnd());
}

int LargeTextAccessible::selectionCount() const { return fView.HasSelection() ? 1 : 0; }

void LargeTextAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void LargeTextAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) fView.SetSelection(fView.Caret(), fView.Caret());
}

void LargeTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) fView.SetSelection(startOffset, endOffset < 0 ? characterCount() : endOffset);
}

int LargeTextAccessible::cursorPosition() const { return Text() ? Clamped(fCaret()) : 0; }

// The caret of a large text moves with the keys that move it (Ctrl+Home and
// Ctrl+End) or a click, which takes the text into the editor; a request from
// outside brings the place into view instead.
void LargeTextAccessible::setCursorPosition(int position) { fView.ScrollToOffset(position); }

QString LargeTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                          int* endOffset) const {
  if (boundaryType != QAccessible::LineBoundary) {
    return TextAtOffsetNearby(*this, offset, boundaryType, startOffset, endOffset);
  }
  *startOffset = *endOffset = -1;
  if (!Text() || offset < 0 || offset > characterCount()) return {};
  const auto [start, end] = fView.LineAt(offset);
  *startOffset = Clamped(start);
  *endOffset = Clamped(end);
  return text(*startOffset, *endOffset);
}

QString LargeTextAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                              int* endOffset) const {
  return TextBeforeUnit(*this, offset, boundaryType, startOffset, endOffset);
}

QString LargeTextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                             int* endOffset) const {
  return TextAfterUnit(*this, offset, boundaryType, startOffset, endOffset);
}

QRect LargeTextAccessible::characterRect(int offset) const {
  const QRect rect = fView.CharacterRect(offset);
  if (rect.isEmpty()) return {};
  return QRect(fView.viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int LargeTextAccessible::offsetAtPoint(const QPoint& point) const {
  const QPoint local = fView.viewport()->mapFromGlobal(point);
  if (!Text() || !fView.viewport()->rect().contains(local)) return -1;
  return Clamped(fView.OffsetAt(local));
}

void LargeTextAccessible::scrollToSubstring(int startIndex, int endIndex) {
  (void)endIndex;
  fView.ScrollToOffset(startIndex);
}

// The text has one look throughout.
QString LargeTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  (void)offset;
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

}  // namespace velsor
