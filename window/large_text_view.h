#pragma once
// Shows a LargeText, wrapped at the view's edge as the memo wraps, laying out
// only the pieces on screen: the text's own pieces, or for an ASCII text
// (a hex text) pieces of whole rows, so its rows are full from the first to
// the last. It scrolls by piece with its scroll bar and by line with the
// wheel and the calls below. A drag selects, scrolling when it leaves the
// view; a click is handed to the memo, which the view covers and which keeps
// the focus and the keys.

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QTextLayout>
#include <map>
#include <memory>
#include <utility>

#include "window/ascii_rows.h"

namespace velsor {

class LargeText;

class LargeTextView final : public QAbstractScrollArea {
  Q_OBJECT

 public:
  // The margin around the text, as the memo's document has it.
  static constexpr int kMargin = 4;

  explicit LargeTextView(QWidget* parent = nullptr);
  ~LargeTextView() override;

  // Shows text from its start, nothing selected, the caret at the start;
  // nullptr shows nothing.
  void SetText(std::shared_ptr<const LargeText> text);

  // The selection runs from the anchor to the caret, offsets in the text; the
  // caret is where typing goes. Equal offsets select nothing.
  void SetSelection(qsizetype anchor, qsizetype caret);
  void SelectAll();
  qsizetype Anchor() const { return fAnchor; }
  qsizetype Caret() const { return fCaret; }
  qsizetype SelectionStart() const { return std::min(fAnchor, fCaret); }
  qsizetype SelectionEnd() const { return std::max(fAnchor, fCaret); }
  bool HasSelection() const { return fAnchor != fCaret; }
  bool SelectedAll() const;

  // Positive counts scroll towards the end.
  void ScrollLines(int lines);
  void ScrollPages(int pages);
  void ScrollToStart();
  void ScrollToEnd();
  // The piece at the top of the view.
  qsizetype TopPiece() const;
  // The offset in the text of the character boundary nearest to a point of
  // the viewport, and the top of the line shown there; -1 without a text.
  qsizetype OffsetAt(QPoint point, int* line_top = nullptr);

  // What assistive technology asks, in offsets of the text:
  // the start of the line shown at offset and the start of the line after it
  // (or the text's end), as laid out at the view's width;
  std::pair<qsizetype, qsizetype> LineAt(qsizetype offset);
  // the character's rectangle in the viewport, empty when it is not on screen;
  QRect CharacterRect(qsizetype offset);
  // the line of offset brought to the top.
  void ScrollToOffset(qsizetype offset);
  const std::shared_ptr<const LargeText>& Text() const { return fText; }

 signals:
  // A press and release of the left button without a drag between them, at
  // a point of the viewport.
  void Clicked(QPoint point, Qt::KeyboardModifiers modifiers);
  // A drag has ended, with the text it selected.
  void Selected();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  // The pieces the view lays out, from the text or from its rows: their
  // count, where each starts, the piece that holds an offset of the text
  // (the last for its end), and between offsets in a piece's text and in the
  // whole text.
  qsizetype PieceCount() const;
  qsizetype PieceStart(qsizetype piece);
  qsizetype PieceAt(qsizetype offset);
  qsizetype TextOffset(qsizetype piece, qsizetype at);
  qsizetype PiecePosition(qsizetype piece, qsizetype offset);

  QTextLayout& Layout(qsizetype piece);
  void Relayout();
  void SetTop(qsizetype piece, int line);
  int VisibleLines() const;
  // Moves the caret to the point of a drag, the anchor staying.
  void DragTo(QPoint point);
  // The piece that shows offset, and the offset's place in the piece's layout.
  std::pair<qsizetype, int> PlaceOf(qsizetype offset);

  std::shared_ptr<const LargeText> fText;
  AsciiRows fRows;  // for an ASCII text
  // A piece laid out at fLayoutWidth, and the characters it shows, which
  // are wiped when it goes.
  struct Laid {
    QString text;
    std::unique_ptr<QTextLayout> layout;
    ~Laid();
  };
  std::map<qsizetype, Laid> fLayouts;
  int fLayoutWidth = -1;
  int fTopLine = 0;  // the first line of the top piece that is shown
  bool fMovingTop = false;
  qsizetype fAnchor = 0;
  qsizetype fCaret = 0;
  // A press of the left button, until its release.
  bool fPressed = false;
  bool fDragging = false;
  QPoint fPressPoint;
  QPoint fDragPoint;
  QBasicTimer fAutoScroll;
};

}  // namespace velsor
