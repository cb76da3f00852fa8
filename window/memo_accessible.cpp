/*
 * Exposes the memo to assistive technology through two text interfaces and picks one on each
 * query. DocumentText reads the memo's QTextDocument directly, turning block and line separators
 * into line feeds and clamping every offset to the text's range. The large-text interface is built
 * on the memo's large view and reads its caret through a callback. interface_cast returns the
 * large one while the memo holds a large text and the document one otherwise, so one accessible
 * object follows the memo as it switches. TextReplaced announces a whole-text replacement and then
 * the caret, and only while accessibility is active.
 */
#include "window/memo_accessible.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "window/accessible_text.h"
#include "window/large_text.h"
#include "window/large_text_accessible.h"
#include "window/large_text_view.h"
#include "window/memo_edit.h"

namespace velsor {

// The document's text as Qt's own editors expose it: each block separator a
// line feed, offsets the document's positions (as in Qt's change events).
class MemoAccessible::DocumentText final : public QAccessibleTextInterface {
 public:
  explicit DocumentText(MemoEdit& memo) : fMemo(memo) {}

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    const QTextCursor cursor = fMemo.textCursor();
    *startOffset = *endOffset = 0;
    // There is at most one selection: any other index, or no selection, reports the empty range
    // 0..0.
    if (selectionIndex != 0 || !cursor.hasSelection()) return;
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
  }
  int selectionCount() const override { return fMemo.textCursor().hasSelection() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex != 0) return;
    QTextCursor cursor = fMemo.textCursor();
    cursor.clearSelection();
    fMemo.setTextCursor(cursor);
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex != 0) return;
    QTextCursor cursor = fMemo.textCursor();
    cursor.setPosition(Bounded(startOffset));
    cursor.setPosition(Bounded(endOffset), QTextCursor::KeepAnchor);
    fMemo.setTextCursor(cursor);
  }
  int cursorPosition() const override { return fMemo.textCursor().position(); }
  void setCursorPosition(int position) override {
    QTextCursor cursor = fMemo.textCursor();
    cursor.setPosition(Bounded(position));
    fMemo.setTextCursor(cursor);
  }
  QString text(int startOffset, int endOffset) const override {
    // A negative end offset means the end of the text.
    if (endOffset < 0) endOffset = characterCount();
    QTextCursor range(fMemo.document());
    range.setPosition(Bounded(startOffset));
    range.setPosition(Bounded(endOffset), QTextCursor::KeepAnchor);
    QString text = range.selectedText();
    // selectedText marks a block boundary as a paragraph separator and a Shift+Enter break as a
    // line separator; both become one line feed, so the text keeps one character per document
    // position.
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override {
    if (boundaryType != QAccessible::LineBoundary) {
      return TextAtOffsetNearby(*this, offset, boundaryType, startOffset, endOffset);
    }
    *startOffset = *endOffset = -1;
    // An offset outside 0..characterCount yields empty text, with both offsets left at -1.
    if (offset < 0 || offset > characterCount()) return {};
    // The line as laid out on screen; a block not laid out yet is one line.
    const QTextBlock block = fMemo.document()->findBlock(offset);
    const QTextLayout* layout = block.layout();
    int start = block.position();
    // For a wrapped block, a line before the last ends at its own text length, and the last line
    // keeps the block's end, separator included. Example: a block at 10 of length 31 wrapped as 20
    // and 10 characters gives 10..30 for offset 15 and 30..41 for offset 35, then min with
    // characterCount.
    int end = block.position() + block.length();  // with its separator
    if (layout != nullptr && layout->lineCount() > 1) {
      const QTextLine line = layout->lineForTextPosition(offset - block.position());
      if (line.isValid()) {
        start = block.position() + line.textStart();
        if (line.lineNumber() + 1 < layout->lineCount()) end = start + line.textLength();
      }
    }
    *startOffset = start;
    *endOffset = std::min(end, characterCount());
    return text(*startOffset, *endOffset);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override {
    return TextBeforeUnit(*this, offset, boundaryType, startOffset, endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override {
    return TextAfterUnit(*this, offset, boundaryType, startOffset, endOffset);
  }
  // QTextDocument counts one final paragraph separator that the text does not show; subtracting 1
  // leaves it out.
  int characterCount() const override { return fMemo.document()->characterCount() - 1; }
  QRect characterRect(int offset) const override {
    QTextCursor cursor(fMemo.document());
    cursor.setPosition(Bounded(offset));
    const QRect caret = fMemo.cursorRect(cursor);
    const QChar c = fMemo.document()->characterAt(cursor.position());
    // At least 1 pixel wide, so a zero-width character, or the end of the text, still gets a
    // rectangle.
    const int width = std::max(fMemo.fontMetrics().horizontalAdvance(c), 1);
    return QRect(fMemo.viewport()->mapToGlobal(caret.topLeft()), QSize(width, caret.height()));
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = fMemo.viewport()->mapFromGlobal(point);
    // A point outside the viewport reports -1, not the nearest position.
    if (!fMemo.viewport()->rect().contains(local)) return -1;
    return fMemo.cursorForPosition(local).position();
  }
  // The line of startIndex at the top of the memo; the caret stays.
  void scrollToSubstring(int startIndex, int endIndex) override {
    (void)endIndex;
    const QTextBlock block = fMemo.document()->findBlock(Bounded(startIndex));
    int line = 0;
    if (const QTextLayout* layout = block.layout(); layout != nullptr && layout->lineCount() > 0) {
      const QTextLine at = layout->lineForTextPosition(Bounded(startIndex) - block.position());
      if (at.isValid()) line = at.lineNumber();
    }
    // The scroll bar steps by lines, so the block's first line plus the line inside the block puts
    // that line at the top.
    fMemo.verticalScrollBar()->setValue(block.firstLineNumber() + line);
  }
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

 private:
  // Keeps every offset passed to QTextCursor::setPosition within the document.
  int Bounded(int offset) const { return std::clamp(offset, 0, characterCount()); }

  MemoEdit& fMemo;
};

// The caret is read through a lambda at each call, so the large-text interface always sees the
// memo's current large caret.
MemoAccessible::MemoAccessible(MemoEdit* memo)
    : QAccessibleWidget(memo, QAccessible::EditableText),
      fDocument(std::make_unique<DocumentText>(*memo)),
      fLarge(std::make_unique<LargeTextAccessible>(*memo->LargeView(), [memo] { return memo->LargeCaret(); })) {}

MemoAccessible::~MemoAccessible() = default;

MemoEdit* MemoAccessible::Memo() const { return static_cast<MemoEdit*>(widget()); }

QAccessible::State MemoAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // Read-only and editable follow the memo each time the state is asked for.
  state.readOnly = Memo()->isReadOnly();
  state.editable = !Memo()->isReadOnly();
  state.multiLine = true;
  state.selectableText = true;
  return state;
}

void* MemoAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) {
    // Chosen on every call, so a switch between large and document text needs no new interface.
    QAccessibleTextInterface* text = Memo()->HoldsLargeText() ? static_cast<QAccessibleTextInterface*>(fLarge.get())
                                                              : static_cast<QAccessibleTextInterface*>(fDocument.get());
    return text;
  }
  return QAccessibleWidget::interface_cast(type);
}

void MemoAccessible::TextReplaced(MemoEdit& memo, qsizetype removed) {
  // Without an active client, nothing is built, so the whole text is not copied for no one.
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* self = QAccessible::queryAccessibleInterface(&memo);
  if (self == nullptr || self->textInterface() == nullptr) return;
  QAccessibleTextInterface* text = self->textInterface();
  // As Qt's editors report a replaced text: the removed characters by count.
  QAccessibleTextUpdateEvent replaced(&memo, 0, QString(removed, u' '), text->text(0, text->characterCount()));
  QAccessible::updateAccessibility(&replaced);
  // Sent after the text event, so the caret position refers to the new text.
  QAccessibleTextCursorEvent caret(&memo, text->cursorPosition());
  QAccessible::updateAccessibility(&caret);
}

}  // namespace velsor
