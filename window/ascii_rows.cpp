/*
 * Wraps rows lazily. FindRowsTo extends fStarts from the last row found, and each query first asks
 * it for rows up to the offset it needs, then binary-searches the sorted starts.
 */
#include "window/ascii_rows.h"

#include <QChar>
#include <QFontMetricsF>
#include <algorithm>

namespace velsor {

AsciiRows::AsciiRows(std::string_view text, const std::array<qreal, 128>& advances, qreal width)
    : fText(text), fAdvances(advances), fWidth(width) {
  fStarts.reserve(static_cast<std::size_t>(std::min<qsizetype>(static_cast<qsizetype>(text.size()) / 64 + 1, 1 << 20)));
  // An empty text already has its one row, starting at 0.
  fComplete = text.empty();
}

std::array<qreal, 128> AsciiRows::Advances(const QFontMetricsF& metrics) {
  std::array<qreal, 128> advances{};
  // Only 0x21 to 0x7E get a width: a space, a control character or DEL counts as 0, and Advance
  // folds any byte above 0x7F onto this table.
  for (char16_t c = 0x21; c < 0x7F; ++c) advances[c] = metrics.horizontalAdvance(QChar(c));
  return advances;
}

qsizetype AsciiRows::PieceCount() const {
  // Rounded up and at least 1: 10000 characters make 3 pieces, and an empty text makes 1.
  return std::max<qsizetype>((static_cast<qsizetype>(fText.size()) + kPieceChars - 1) / kPieceChars, 1);
}

void AsciiRows::FindRowsTo(qsizetype offset) {
  const auto size = static_cast<qsizetype>(fText.size());
  qsizetype start = fStarts.back();
  while (!fComplete && start < offset) {
    // As many characters as fit, and at least one.
    qsizetype end = start + 1;
    // The first character is taken whatever its width, so a row is never empty even when the view
    // is narrower than one glyph.
    qreal used = Advance(start);
    const qsizetype limit = std::min(size, start + kMaxRowChars);
    while (end < limit) {
      used += Advance(end);
      // With a width of 100 and every advance 8, the twelfth character reaches 96 and the
      // thirteenth 104, so the row holds 12.
      if (used > fWidth) break;
      ++end;
    }
    // The last row's end is the text's size, which is never stored as a start.
    if (end >= size) {
      fComplete = true;  // the last row ends with the text
      break;
    }
    fStarts.push_back(end);
    start = end;
  }
}

qsizetype AsciiRows::RowStartAt(qsizetype offset) {
  FindRowsTo(offset + 1);
  return *(std::upper_bound(fStarts.begin(), fStarts.end(), offset) - 1);
}

// Piece i starts with the row that holds offset i * kPieceChars: a row is
// shorter than a piece, so no piece is empty.
qsizetype AsciiRows::PieceStart(qsizetype piece) {
  if (piece >= PieceCount()) return static_cast<qsizetype>(fText.size());
  return RowStartAt(piece * kPieceChars);
}

std::vector<qsizetype> AsciiRows::PieceRows(qsizetype piece) {
  const qsizetype from = PieceStart(piece);
  const qsizetype to = PieceStart(piece + 1);
  FindRowsTo(to);
  std::vector<qsizetype> rows(std::lower_bound(fStarts.begin(), fStarts.end(), from),
                              std::lower_bound(fStarts.begin(), fStarts.end(), to));
  rows.push_back(to);
  return rows;
}

qsizetype AsciiRows::PieceAt(qsizetype offset) {
  const qsizetype last = PieceCount() - 1;
  const qsizetype piece = std::clamp<qsizetype>(offset / kPieceChars, 0, last);
  // Piece p starts at or before p * kPieceChars, so offset may already lie in the next piece's
  // first row; since rows stay under 1024 characters, it can't reach the piece after that.
  return piece < last && PieceStart(piece + 1) <= offset ? piece + 1 : piece;
}

}  // namespace velsor
