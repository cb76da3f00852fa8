#include "window/large_text_view.h"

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

}  // namespace

LargeTextView::LargeTextView(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::NoFocus);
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
  fText = std::move(text);
  fSelectedAll = false;
  const qsizetype pieces = fText ? fText->PieceCount() : 0;
  verticalScrollBar()->setRange(0, static_cast<int>(std::max<qsizetype>(pieces - 1, 0)));
  verticalScrollBar()->setPageStep(std::max(VisibleLines(), 1));
  SetTop(0, 0);
  viewport()->update();
}

void LargeTextView::SetSelectedAll(bool selected) {
  if (fSelectedAll == selected) return;
  fSelectedAll = selected;
  viewport()->update();
}

qsizetype LargeTextView::TopPiece() const { return verticalScrollBar()->value(); }

int LargeTextView::VisibleLines() const { return std::max(1, viewport()->height() / fontMetrics().lineSpacing()); }

QTextLayout& LargeTextView::Layout(qsizetype piece) {
  const int width = viewport()->width() - 2 * kMargin;
  if (width != fLayoutWidth || fLayouts.size() > kCachedLayouts) {
    fLayouts.clear();
    fLayoutWidth = width;
  }
  Laid& laid = fLayouts[piece];
  if (laid.layout) return *laid.layout;
  laid.text = fText->PieceText(piece);
  laid.layout = std::make_unique<QTextLayout>(laid.text, font());
  QTextLayout* layout = laid.layout.get();
  // A piece without spaces (a hex text) breaks anywhere at once, rather
  // than after a search for word boundaries it does not have.
  const bool words = laid.text.contains(u' ') || laid.text.contains(u'\t');
  QTextOption option;
  option.setWrapMode(words ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere);
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  layout->beginLayout();
  qreal y = 0;
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    line.setLineWidth(std::max(width, 1));
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout->endLayout();
  return *layout;
}

void LargeTextView::SetTop(qsizetype piece, int line) {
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
    if (piece + 1 >= fText->PieceCount()) {
      line = std::max(count - 1, 0);
      break;
    }
    line -= count;
    ++piece;
  }
  SetTop(piece, line);
}

void LargeTextView::ScrollPages(int pages) { ScrollLines(pages * std::max(VisibleLines() - 1, 1)); }

void LargeTextView::ScrollToStart() { SetTop(0, 0); }

// The last line at the bottom: from it upwards, as many lines as fit, by
// their own heights (a line in another script may be taller than the font's).
void LargeTextView::ScrollToEnd() {
  if (!fText) return;
  qsizetype piece = fText->PieceCount() - 1;
  int line = std::max(Layout(piece).lineCount() - 1, 0);
  const auto height = [this](qsizetype p, int l) {
    QTextLayout& layout = Layout(p);
    return l < layout.lineCount() ? layout.lineAt(l).height() : 0.0;
  };
  qreal room = viewport()->height() - kMargin - height(piece, line);
  while (true) {
    qsizetype above_piece = piece;
    int above = line - 1;
    if (above < 0) {
      if (piece == 0) break;
      above_piece = piece - 1;
      above = std::max(Layout(above_piece).lineCount() - 1, 0);
    }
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
  QTextLayout::FormatRange all;
  all.start = 0;
  all.format.setBackground(palette().brush(QPalette::Highlight));
  all.format.setForeground(palette().brush(QPalette::HighlightedText));
  painter.setPen(palette().color(QPalette::Text));
  // The lines above the top one stay out of the margin.
  painter.setClipRect(QRect(0, kMargin, viewport()->width(), viewport()->height()));
  qreal y = kMargin;
  for (qsizetype piece = TopPiece(); piece < fText->PieceCount() && y < area.bottom() + 1; ++piece) {
    QTextLayout& layout = Layout(piece);
    const qreal skipped = piece == TopPiece() && fTopLine < layout.lineCount() ? layout.lineAt(fTopLine).y() : 0;
    all.length = static_cast<int>(layout.text().size());
    const QList<QTextLayout::FormatRange> selection = fSelectedAll ? QList{all} : QList<QTextLayout::FormatRange>();
    layout.draw(&painter, QPointF(kMargin, y - skipped), selection, QRectF(area));
    y += layout.boundingRect().height() - skipped;
  }
}

void LargeTextView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  verticalScrollBar()->setPageStep(std::max(VisibleLines(), 1));
  fTopLine = 0;  // lines move when the width changes: the top piece stays
}

void LargeTextView::scrollContentsBy(int dx, int dy) {
  (void)dx;
  (void)dy;
  if (!fMovingTop) fTopLine = 0;  // the scroll bar moves by whole pieces
  viewport()->update();
}

void LargeTextView::wheelEvent(QWheelEvent* event) {
  const int steps = event->angleDelta().y() / 40;  // 3 lines for each notch of 120
  if (steps != 0) ScrollLines(-steps);
  event->accept();
}

qsizetype LargeTextView::OffsetAt(QPoint point, int* line_top) {
  if (!fText) return -1;
  // The pieces from the top down, as paintEvent places them.
  qreal y = kMargin;
  for (qsizetype piece = TopPiece(); piece < fText->PieceCount(); ++piece) {
    QTextLayout& layout = Layout(piece);
    const int first = piece == TopPiece() ? std::min(fTopLine, std::max(layout.lineCount() - 1, 0)) : 0;
    const qreal skipped = layout.lineCount() > 0 ? layout.lineAt(first).y() : 0;
    const bool last_piece = piece + 1 == fText->PieceCount();
    for (int i = first; i < layout.lineCount(); ++i) {
      const QTextLine line = layout.lineAt(i);
      const qreal top = y + line.y() - skipped;
      const bool last_line = last_piece && i + 1 == layout.lineCount();
      if (point.y() >= top + line.height() && !last_line) continue;
      if (line_top) *line_top = static_cast<int>(top);
      return fText->TextOffset(piece, line.xToCursor(point.x() - kMargin));
    }
    if (layout.lineCount() == 0 && last_piece) {
      if (line_top) *line_top = static_cast<int>(y);
      return fText->TextOffset(piece, 0);
    }
    y += layout.boundingRect().height() - skipped;
  }
  return fText->Size();
}

std::pair<qsizetype, int> LargeTextView::PlaceOf(qsizetype offset) {
  const qsizetype piece = fText->PieceAt(offset);
  const qsizetype at = std::min<qsizetype>(fText->PiecePosition(piece, offset), Layout(piece).text().size());
  return {piece, static_cast<int>(at)};
}

std::pair<qsizetype, qsizetype> LargeTextView::LineAt(qsizetype offset) {
  if (!fText) return {0, 0};
  const auto [piece, at] = PlaceOf(offset);
  QTextLayout& layout = Layout(piece);
  const QTextLine line = layout.lineForTextPosition(at);
  if (!line.isValid()) return {fText->TextOffset(piece, 0), fText->TextOffset(piece, 0)};
  const qsizetype start = fText->TextOffset(piece, line.textStart());
  // Lines follow each other without a gap: a break between pieces belongs to the line before it.
  const bool last_line = line.lineNumber() + 1 >= layout.lineCount();
  const qsizetype end = !last_line ? fText->TextOffset(piece, line.textStart() + line.textLength())
                        : piece + 1 < fText->PieceCount() ? fText->TextOffset(piece + 1, 0)
                                                          : fText->Size();
  return {start, end};
}

QRect LargeTextView::CharacterRect(qsizetype offset) {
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
    const int next = std::min(at + 1, line.textStart() + line.textLength());
    const qreal right = next > at ? line.cursorToX(next) : left;
    return QRectF(kMargin + std::min(left, right), top, std::max(std::abs(right - left), 1.0), line.height())
        .toAlignedRect();
  }
  return {};
}

void LargeTextView::ScrollToOffset(qsizetype offset) {
  if (!fText) return;
  const auto [piece, at] = PlaceOf(offset);
  const QTextLine line = Layout(piece).lineForTextPosition(at);
  SetTop(piece, line.isValid() ? line.lineNumber() : 0);
}

void LargeTextView::mousePressEvent(QMouseEvent* event) {
  // The memo underneath has the focus and the keys; a click ends the selection.
  parentWidget()->setFocus(Qt::MouseFocusReason);
  SetSelectedAll(false);
  event->accept();
  if (event->button() == Qt::LeftButton) emit Pressed(event->position().toPoint(), event->modifiers());
}

}  // namespace velsor
