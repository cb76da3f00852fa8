#pragma once
// The text of a LargeTextView as assistive technology reads it: the whole
// length, any stretch of the characters, the lines as the view lays them out,
// where each character is on screen, and the caret and selection of the memo
// that shows the view. It answers from the large text itself, laying out at
// most the pieces asked about.

#include <QAccessible>
#include <functional>

namespace velsor {

class LargeText;
class LargeTextView;

class LargeTextAccessible final : public QAccessibleTextInterface {
 public:
  // caret: where typing would go in the text, as an offset.
  LargeTextAccessible(LargeTextView& view, std::function<qsizetype()> caret);

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  const LargeText* Text() const;

  LargeTextView& fView;
  std::function<qsizetype()> fCaret;
};

}  // namespace velsor
