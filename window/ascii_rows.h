#pragma once
// The rows of a long line of printable ASCII characters without spaces (a
// hex text) wrapped at a width: each row takes as many characters as fit,
// from the first character of the text to the last, so every row but the
// last is full, whatever the text's size. A view lays out a piece of rows at
// a time: piece i starts with the row that holds the character at
// i * kPieceChars. Rows are found in one pass over the text, as far as they
// are asked for.

#include <QtGlobal>
#include <array>
#include <string_view>
#include <vector>

class QFontMetricsF;

namespace velsor {

class AsciiRows {
 public:
  static constexpr qsizetype kPieceChars = 4096;
  // However wide the view, a row stays well inside a piece.
  static constexpr qsizetype kMaxRowChars = 1024;

  AsciiRows() = default;
  // The advances are the font's for each ASCII character; width is the width
  // the rows fill.
  AsciiRows(std::string_view text, const std::array<qreal, 128>& advances, qreal width);
  // The font's advance of each ASCII character.
  static std::array<qreal, 128> Advances(const QFontMetricsF& metrics);

  qsizetype PieceCount() const;
  // Where the piece's first row starts; the text's size for the piece after the last.
  qsizetype PieceStart(qsizetype piece);
  // The starts of the piece's rows, then the end of its last row.
  std::vector<qsizetype> PieceRows(qsizetype piece);
  // The piece whose rows hold the character at offset (the last for the size).
  qsizetype PieceAt(qsizetype offset);

 private:
  // Finds rows until one starts at or after offset, or the text ends.
  void FindRowsTo(qsizetype offset);
  qsizetype RowStartAt(qsizetype offset);
  qreal Advance(qsizetype at) const {
    return fAdvances[static_cast<unsigned char>(fText[static_cast<std::size_t>(at)]) & 0x7F];
  }

  std::string_view fText;
  std::array<qreal, 128> fAdvances{};
  qreal fWidth = 0;
  std::vector<qsizetype> fStarts{0};  // the rows found so far
  bool fComplete = true;              // true once the last row is found
};

}  // namespace velsor
