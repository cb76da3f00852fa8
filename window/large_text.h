#pragma once
// A text kept exactly as it came (decrypted, pasted, encrypted): every code
// unit in one buffer that wipes itself, line breaks of every kind included.
// A large one (too large for the memo's document to take in one edit) is cut
// into the pieces a view lays out one at a time: a piece holds whole lines up
// to kLinesChars characters, or kPieceChars characters of a longer line. A
// text of printable ASCII characters without spaces or line breaks (a hex
// text) is kept in 8 bits: half the memory, no conversion between the codec
// and the memo, and its rows are laid out by the view (see AsciiRows). The
// text never changes once made, so threads may share it.

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>
#include <vector>

#include "crypto/bytes.h"

namespace velsor {

class LargeText {
 public:
  // A piece of a long line; laying one out takes a fraction of a millisecond.
  static constexpr qsizetype kPieceChars = 4096;
  // Short lines in one piece: Qt lays out a text of many lines in time that
  // grows faster than its length, so these pieces stay smaller.
  static constexpr qsizetype kLinesChars = 1024;

  // Any text, its code units kept as they are.
  explicit LargeText(SecretText text);
  // Printable ASCII characters without spaces or line breaks, such as a hex text.
  explicit LargeText(std::string ascii);
  ~LargeText();
  LargeText(const LargeText&) = delete;
  LargeText& operator=(const LargeText&) = delete;

  bool IsAscii() const { return fIsAscii; }
  std::u16string_view Wide() const { return fWide.view(); }  // when not ASCII
  std::string_view Ascii() const { return fAscii; }          // when ASCII
  qsizetype Size() const;
  bool IsBlank() const;

  // The pieces of a text that is not ASCII.
  qsizetype PieceCount() const { return static_cast<qsizetype>(fStarts.size()) - 1; }
  qsizetype PieceStart(qsizetype index) const { return fStarts[static_cast<std::size_t>(index)]; }
  // The piece that holds the character at offset (the last one for Size()).
  qsizetype PieceAt(qsizetype offset) const;
  // The piece as a view lays it out: each line break inside it as U+2028, a
  // break that ends it left out (the next piece starts a new line).
  QString PieceText(qsizetype index) const;
  // The offset in the whole text of the character at offset at of the
  // piece's text as PieceText gives it.
  qsizetype TextOffset(qsizetype index, qsizetype at) const;
  // The reverse: where the text's offset falls in the piece's text.
  qsizetype PiecePosition(qsizetype index, qsizetype offset) const;
  // The offset of the line break that starts at offset, counted from offset:
  // 2 for CR LF, 1 for any other break, 0 when none starts there.
  qsizetype LineBreakLength(qsizetype offset) const;

  // The whole text, and the characters from one offset to another, as they came.
  QString Text() const;
  QString Slice(qsizetype from, qsizetype to) const;
  // The whole text as UTF-16, in a buffer that wipes itself.
  SecretText CodecText() const;

 private:
  void FindPieces();
  qsizetype NextCut(qsizetype start) const;
  // Where the piece's shown characters end: before the break that ends it.
  qsizetype ShownEnd(qsizetype index) const;

  bool fIsAscii = false;
  SecretText fWide;
  std::string fAscii;  // wiped by the destructor
  // Piece i is [fStarts[i], fStarts[i + 1]).
  std::vector<qsizetype> fStarts;
};

}  // namespace velsor
