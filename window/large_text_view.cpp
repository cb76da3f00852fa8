/*
 * Draws a LargeText, read-only, in a scroll area, with one QTextLayout per piece wrapped to the
 * viewport's width. An ASCII text's pieces and rows come from AsciiRows, built in Relayout; any
 * other text supplies its own pieces. The scroll bar's value is the top piece and fTopLine is the
 * line within it, so paintEvent, OffsetAt and CharacterRect all walk down from the same place.
 * Layout builds layouts on demand, caches them per piece, and drops them whenever the width or the
 * font changes. A drag selects between fAnchor and fCaret; a press and release without a drag is
 * reported as Clicked.
 */
#include "window/large_text_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextOption>
#include <QWheelEvent>
#include <algorithm>

#include "window/large_text.h"
#include "window/memo_text.h"

namespace velsor {

namespace {

// Enough for every piece of two screens; past it the cache starts again.
constexpr std::size_t kCachedLayouts = 512;
// How often a drag beyond the view's edge scrolls it.
constexpr int kAutoScrollMs = 50;

}  // namespace

LargeTextView::LargeTextView(QWidget* parent) : QAbstractScrollArea(parent) {
  // The view never takes the focus; a press passes it to the parent memo.
  setFocusPolicy(Qt::NoFocus);
  // Lines wrap at the viewport's width, so nothing ever needs horizontal scrolling.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  viewport()->setCursor(Qt::IBeamCursor);
}

LargeTextView::~LargeTextView() = default;

LargeTextView::Laid::~Laid() {
  layout.reset();  // its share of the characters first
  WipeOwnedText(text);
}

void LargeTextView::SetText(std::shared_ptr<const LargeText> text) {
  fLayouts.clear();  // before the text their characters belong to
  // An old ASCII text's rows go; Relayout builds new ones only if the new text is ASCII.
  fRows = AsciiRows();
  fText = std::move(text);
  // The selection collapses to the start, since old offsets may lie past the new text's end.
  fAnchor = fCaret = 0;
  fLayoutWidth = -1;
  Relayout();
  SetTop(0, 0);
}

// The layouts and, for an ASCII text, its rows follow the width and the font.
void LargeTextView::Relayout() {
  fLayouts.clear();
  // A viewport narrower than both margins gives a width of 0 or less; AsciiRows and Layout raise
  // it to 1.
  fLayoutWidth = viewport()->width() - 2 * kMargin;
  if (fText && fText->IsAscii())
    fRows = AsciiRows(fText->Ascii(), AsciiRows::Advances(QFontMetricsF(font())), std::max(fLayoutWidth, 1));
  // The scroll bar counts pieces, not lines: 10 pieces give the range 0 to 9, and no text gives 0
  // to 0.
  verticalScrollBar()->setRange(0, static_cast<int>(std::max<qsizetype>(PieceCount() - 1, 0)));
  verticalScrollBar()->setPageStep(std::max(VisibleLines(), 1));
  viewport()->update();
}

void LargeTextView::SetSelection(qsizetype anchor, qsizetype caret) {
  const qsizetype size = fText ? fText->Size() : 0;
  anchor = std::clamp<qsizetype>(anchor, 0, size);
  caret = std::clamp<qsizetype>(caret, 0, size);
  if (anchor == fAnchor && caret == fCaret) return;
  fAnchor = anchor;
  fCaret = caret;
  viewport()->update();
}

// With no text this collapses the selection to offset 0.
void LargeTextView::SelectAll() { SetSelection(0, fText ? fText->Size() : 0); }

bool LargeTextView::SelectedAll() const {
  // An empty text never counts as all selected.
  return fText && fText->Size() > 0 && SelectionEnd() - SelectionStart() == fText->Size();
}

qsizetype LargeTextView::PieceCount() const {
  if (!fText) return 0;
  return fText->IsAscii() ? fRows.PieceCount() : fText->PieceCount();
}

qsizetype LargeTextView::PieceStart(qsizetype piece) {
  // A piece index at or past the count maps to the text's size, so callers can take piece + 1 as a
  // piece's end. This needs a text.
  if (piece >= PieceCount()) return fText->Size();
  return fText->IsAscii() ? fRows.PieceStart(piece) : fText->PieceStart(piece);
}

qsizetype LargeTextView::PieceAt(qsizetype offset) {
  return fText->IsAscii() ? fRows.PieceAt(offset) : fText->PieceAt(offset);
}

qsizetype LargeTextView::TextOffset(qsizetype piece, qsizetype at) {
  if (!fText->IsAscii()) return fText->TextOffset(piece, at);
  // In an ASCII piece a position is the distance from the piece start, capped at the next piece:
  // position 50 in a piece starting at 4000 gives 4050.
  return std::min(PieceStart(piece) + at, PieceStart(piece + 1));
}

qsizetype LargeTextView::PiecePosition(qsizetype piece, qsizetype offset) {
  if (!fText->IsAscii()) return fText->PiecePosition(piece, offset);
  const qsizetype start = PieceStart(piece);
  return std::clamp<qsizetype>(offset, start, PieceStart(piece + 1)) - start;
}

qsizetype LargeTextView::TopPiece() const { return verticalScrollBar()->value(); }

// At least 1, so that page steps and the scroll bar's page never shrink to nothing.
int LargeTextView::VisibleLines() const { return std::max(1, viewport()->height() / fontMetrics().lineSpacing()); }

QTextLayout& LargeTextView::Layout(qsizetype piece) {
  // A width changed since the last layout, as after a resize, first drops every cached layout
  // through Relayout.
  if (viewport()->width() - 2 * kMargin != fLayoutWidth) Relayout();
  // The cache is not trimmed piece by piece: past kCachedLayouts entries everything goes, and each
  // piece is laid out again as it is asked for.
  if (fLayouts.size() > kCachedLayouts) fLayouts.clear();
  Laid& laid = fLayouts[piece];
  if (laid.layout) return *laid.layout;
  const int width = std::max(fLayoutWidth, 1);
  QTextOption option;
  std::vector<qsizetype> rows;
  if (fText->IsAscii()) {
    // The rows are known: each line takes its row's characters.
    rows = fRows.PieceRows(piece);
    // The first and last entries of rows bound the piece's characters, and each difference between
    // entries is one row's length.
    laid.text = fText->Slice(rows.front(), rows.back());
    option.setWrapMode(QTextOption::WrapAnywhere);
  } else {
    laid.text = fText->PieceText(piece);
    // A piece without spaces breaks anywhere at once, rather than after a
    // search for word boundaries it does not have.
    const bool words = laid.text.contains(u' ') || laid.text.contains(u'\t');
    option.setWrapMode(words ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere);
  }
  laid.layout = std::make_unique<QTextLayout>(laid.text, font());
  QTextLayout* layout = laid.layout.get();
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  layout->beginLayout();
  qreal y = 0;
  std::size_t row = 0;
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    // An ASCII line takes exactly its row's columns, so it breaks where AsciiRows did. Rows {4000,
    // 4080, 4160, 4170} give lines of 80, 80 and 10. Other pieces, and any line past the known
    // rows, wrap at the width.
    if (row + 1 < rows.size())
      line.setNumColumns(static_cast<int>(rows[row + 1] - rows[row]));
    else
      line.setLineWidth(width);
    ++row;
    // Lines stack at their own heights from y 0 of the piece.
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout->endLayout();
  return *layout;
}

void LargeTextView::SetTop(qsizetype piece, int line) {
  // setValue calls scrollContentsBy; the flag keeps that call from resetting fTopLine, which is
  // set just below.
  fMovingTop = true;
  verticalScrollBar()->setValue(static_cast<int>(piece));
  fMovingTop = false;
  fTopLine = line;
  viewport()->update();
}

void LargeTextView::ScrollLines(int lines) {
  if (!fText) return;
  qsizetype piece = TopPiece();
  int line = fTopLine + lines;
  while (line < 0 && piece > 0) {
    --piece;
    line += Layout(piece).lineCount();
  }
  line = std::max(line, 0);
  while (true) {
    const int count = Layout(piece).lineCount();
    if (line < count) break;
    if (piece + 1 >= PieceCount()) {
      // Past the last piece the top rests on the text's last line.
      line = std::max(count - 1, 0);
      break;
    }
    line -= count;
    ++piece;
  }
  SetTop(piece, line);
}

// A page keeps one line of overlap: 20 visible lines move 19, while 1 or 2 visible lines still
// move 1.
void LargeTextView::ScrollPages(int pages) { ScrollLines(pages * std::max(VisibleLines() - 1, 1)); }

void LargeTextView::ScrollToStart() { SetTop(0, 0); }

// The last line at the bottom: from it upwards, as many lines as fit, by
// their own heights (a line in another script may be taller than the font's).
void LargeTextView::ScrollToEnd() {
  if (!fText) return;
  qsizetype piece = PieceCount() - 1;
  int line = std::max(Layout(piece).lineCount() - 1, 0);
  const auto height = [this](qsizetype p, int l) {
    QTextLayout& layout = Layout(p);
    return l < layout.lineCount() ? layout.lineAt(l).height() : 0.0;
  };
  // room is what is left above the last line, below the top margin.
  qreal room = viewport()->height() - kMargin - height(piece, line);
  while (true) {
    qsizetype above_piece = piece;
    int above = line - 1;
    if (above < 0) {
      if (piece == 0) break;
      above_piece = piece - 1;
      above = std::max(Layout(above_piece).lineCount() - 1, 0);
    }
    // The walk stops before a line that would not fit whole, so the top line is never cut.
    if (height(above_piece, above) > room) break;
    room -= height(above_piece, above);
    piece = above_piece;
    line = above;
  }
  SetTop(piece, line);
}

void LargeTextView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QRect area = event->rect();
  if (!fText) return;
  QTextLayout::FormatRange selected;
  selected.format.setBackground(palette().brush(QPalette::Highlight));
  selected.format.setForeground(palette().brush(QPalette::HighlightedText));
  painter.setPen(palette().color(QPalette::Text));
  // The lines above the top one stay out of the margin.
  painter.setClipRect(QRect(0, kMargin, viewport()->width(), viewport()->height()));
  qreal y = kMargin;
  // Pieces are drawn until y passes the bottom of the area to repaint.
  for (qsizetype piece = TopPiece(); piece < PieceCount() && y < area.bottom() + 1; ++piece) {
    QTextLayout& layout = Layout(piece);
    // skipped is the top line's offset inside the top piece; that piece is drawn shifted up by it,
    // and only its remaining height advances y.
    const qreal skipped = piece == TopPiece() && fTopLine < layout.lineCount() ? layout.lineAt(fTopLine).y() : 0;
    QList<QTextLayout::FormatRange> selection;
    if (HasSelection() && SelectionStart() < PieceStart(piece + 1) && SelectionEnd() > PieceStart(piece)) {
      // The selection's text offsets become positions in the piece's text, in which a CR LF is one
      // separator.
      selected.start = static_cast<int>(PiecePosition(piece, SelectionStart()));
      selected.length = static_cast<int>(PiecePosition(piece, SelectionEnd())) - selected.start;
      // A selection that goes on past the piece covers the break left out at its end.
      if (SelectionEnd() >= PieceStart(piece + 1))
        selected.length = static_cast<int>(layout.text().size()) - selected.start;
      selection.push_back(selected);
    }
    layout.draw(&painter, QPointF(kMargin, y - skipped), selection, QRectF(area));
    y += layout.boundingRect().height() - skipped;
  }
}

void LargeTextView::resizeEvent(QResizeEvent* event) {
  // Nothing is laid out again here: the next Layout call sees the new width and calls Relayout.
  QAbstractScrollArea::resizeEvent(event);
  verticalScrollBar()->setPageStep(std::max(VisibleLines(), 1));
  fTopLine = 0;  // lines move when the width changes: the top piece stays
}

void LargeTextView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  // Both the layouts and the ASCII rows depend on the font's metrics.
  if (event->type() == QEvent::FontChange) Relayout();
}

void LargeTextView::scrollContentsBy(int dx, int dy) {
  (void)dx;
  (void)dy;
  if (!fMovingTop) fTopLine = 0;  // the scroll bar moves by whole pieces
  viewport()->update();
}

void LargeTextView::wheelEvent(QWheelEvent* event) {
  const int steps = event->angleDelta().y() / 40;  // 3 lines for each notch of 120
  // A positive delta (wheel away from the user) moves the top towards the start.
  if (steps != 0) ScrollLines(-steps);
  event->accept();
}

// Returns -1 when there is no text. The first line whose bottom lies below the point is taken, and
// the text's last line takes any point below it. line_top receives that line's top in viewport
// coordinates.
qsizetype LargeTextView::OffsetAt(QPoint point, int* line_top) {
  if (!fText) return -1;
  // The pieces from the top down, as paintEvent places them.
  qreal y = kMargin;
  for (qsizetype piece = TopPiece(); piece < PieceCount(); ++piece) {
    QTextLayout& layout = Layout(piece);
    // fTopLine is held to the piece's last line, as the layout may have fewer lines than fTopLine.
    const int first = piece == TopPiece() ? std::min(fTopLine, std::max(layout.lineCount() - 1, 0)) : 0;
    const qreal skipped = layout.lineCount() > 0 ? layout.lineAt(first).y() : 0;
    const bool last_piece = piece + 1 == PieceCount();
    for (int i = first; i < layout.lineCount(); ++i) {
      const QTextLine line = layout.lineAt(i);
      const qreal top = y + line.y() - skipped;
      const bool last_line = last_piece && i + 1 == layout.lineCount();
      if (point.y() >= top + line.height() && !last_line) continue;
      if (line_top) *line_top = static_cast<int>(top);
      // xToCursor gives a position in the piece's text, and TextOffset maps it back, counting CR
      // LF as two units.
      return TextOffset(piece, line.xToCursor(point.x() - kMargin));
    }
    if (layout.lineCount() == 0 && last_piece) {
      if (line_top) *line_top = static_cast<int>(y);
      return TextOffset(piece, 0);
    }
    y += layout.boundingRect().height() - skipped;
  }
  // Reached only when the top piece lies past the last piece.
  return fText->Size();
}

std::pair<qsizetype, int> LargeTextView::PlaceOf(qsizetype offset) {
  const qsizetype piece = PieceAt(offset);
  // Capped at the layout's length, since a break left out at a piece's end has no place of its own
  // in its text.
  const qsizetype at = std::min<qsizetype>(PiecePosition(piece, offset), Layout(piece).text().size());
  return {piece, static_cast<int>(at)};
}

std::pair<qsizetype, qsizetype> LargeTextView::LineAt(qsizetype offset) {
  if (!fText) return {0, 0};
  const auto [piece, at] = PlaceOf(offset);
  QTextLayout& layout = Layout(piece);
  const QTextLine line = layout.lineForTextPosition(at);
  // A position on no line gives an empty range at the piece's start.
  if (!line.isValid()) return {TextOffset(piece, 0), TextOffset(piece, 0)};
  const qsizetype start = TextOffset(piece, line.textStart());
  // Lines follow each other without a gap: a break between pieces belongs to the line before it.
  const bool last_line = line.lineNumber() + 1 >= layout.lineCount();
  const qsizetype end = !last_line                 ? TextOffset(piece, line.textStart() + line.textLength())
                        : piece + 1 < PieceCount() ? TextOffset(piece + 1, 0)
                                                   : fText->Size();
  return {start, end};
}

QRect LargeTextView::CharacterRect(qsizetype offset) {
  // An empty rect stands for an offset outside the text, and below for one not on screen: before
  // the top piece, above the top margin or below the viewport.
  if (!fText || offset < 0 || offset >= fText->Size()) return {};
  const auto [target, at] = PlaceOf(offset);
  if (target < TopPiece()) return {};
  // The pieces from the top down, as paintEvent places them.
  qreal y = kMargin;
  for (qsizetype piece = TopPiece(); piece <= target && y < viewport()->height(); ++piece) {
    QTextLayout& layout = Layout(piece);
    const qreal skipped = piece == TopPiece() && fTopLine < layout.lineCount() ? layout.lineAt(fTopLine).y() : 0;
    if (piece < target) {
      y += layout.boundingRect().height() - skipped;
      continue;
    }
    const QTextLine line = layout.lineForTextPosition(at);
    if (!line.isValid()) return {};
    const qreal top = y + line.y() - skipped;
    if (top < kMargin || top >= viewport()->height()) return {};
    const qreal left = line.cursorToX(at);
    // The right edge is the next position's x; a line's last character has no next position and
    // gets a width of 1.
    const int next = std::min(at + 1, line.textStart() + line.textLength());
    const qreal right = next > at ? line.cursorToX(next) : left;
    // min and abs keep the rect right for right-to-left text, where right lies left of left.
    return QRectF(kMargin + std::min(left, right), top, std::max(std::abs(right - left), 1.0), line.height())
        .toAlignedRect();
  }
  return {};
}

void LargeTextView::ScrollToOffset(qsizetype offset) {
  if (!fText) return;
  const auto [piece, at] = PlaceOf(offset);
  const QTextLine line = Layout(piece).lineForTextPosition(at);
  // The line holding the offset becomes the top line.
  SetTop(piece, line.isValid() ? line.lineNumber() : 0);
}

void LargeTextView::mousePressEvent(QMouseEvent* event) {
  // The memo underneath has the focus and the keys.
  parentWidget()->setFocus(Qt::MouseFocusReason);
  event->accept();
  // Only the left button starts a press; any other press just passes the focus.
  if (event->button() != Qt::LeftButton || !fText) return;
  fPressed = true;
  fDragging = false;
  fPressPoint = event->position().toPoint();
}

// The memo underneath makes the menu: it acts on the large text as shown.
void LargeTextView::contextMenuEvent(QContextMenuEvent* event) {
  auto* memo = qobject_cast<QAbstractScrollArea*>(parentWidget());
  if (memo == nullptr) return event->ignore();
  // The position is remapped into the memo's viewport coordinates, as the memo expects.
  QContextMenuEvent forwarded(event->reason(), memo->viewport()->mapFromGlobal(event->globalPos()), event->globalPos(),
                              event->modifiers());
  QCoreApplication::sendEvent(memo->viewport(), &forwarded);
}

void LargeTextView::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (!fPressed) return;
  const QPoint point = event->position().toPoint();
  if (!fDragging) {
    // Within the start-drag distance the press is still a click.
    if ((point - fPressPoint).manhattanLength() < QApplication::startDragDistance()) return;
    // The drag selects from where it started, or with Shift from the anchor.
    fDragging = true;
    if (!(event->modifiers() & Qt::ShiftModifier)) {
      // A drag starts at the press point, not at the current one.
      const qsizetype start = OffsetAt(fPressPoint);
      SetSelection(start, start);
    }
  }
  DragTo(point);
  // Beyond the top or the bottom the view scrolls while the button is held.
  const bool outside = point.y() < 0 || point.y() >= viewport()->height();
  if (outside && !fAutoScroll.isActive()) fAutoScroll.start(kAutoScrollMs, this);
  if (!outside) fAutoScroll.stop();
}

void LargeTextView::DragTo(QPoint point) {
  fDragPoint = point;
  // The point is clamped into the viewport vertically, so a point beyond an edge selects to the
  // first or last visible line; fDragPoint keeps it unclamped for the timer's speed.
  const QPoint inside(point.x(), std::clamp(point.y(), 0, std::max(viewport()->height() - 1, 0)));
  SetSelection(fAnchor, OffsetAt(inside));
}

void LargeTextView::timerEvent(QTimerEvent* event) {
  if (event->timerId() != fAutoScroll.timerId()) return QAbstractScrollArea::timerEvent(event);
  // Farther beyond the edge, faster.
  const int spacing = std::max(fontMetrics().lineSpacing(), 1);
  const int beyond = fDragPoint.y() < 0 ? fDragPoint.y() : fDragPoint.y() - viewport()->height() + 1;
  // With a line spacing of 16, a point 40 below the bottom edge scrolls 3 lines per tick, and a
  // point 5 above the top edge scrolls 1 line up.
  const int lines = beyond / spacing + (beyond < 0 ? -1 : 1);
  ScrollLines(lines);
  // The selection is extended again, so the caret follows the lines that scrolled in.
  DragTo(fDragPoint);
}

void LargeTextView::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton || !fPressed) return;
  fPressed = false;
  fAutoScroll.stop();
  const bool dragged = fDragging;
  fDragging = false;
  // A drag is reported as Selected; a press without a drag becomes Clicked at the release point.
  if (dragged)
    emit Selected();
  else
    emit Clicked(event->position().toPoint(), event->modifiers());
}

}  // namespace velsor
