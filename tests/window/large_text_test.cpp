// A large text is kept exactly as it came and cut into pieces for the view:
// every code unit must come back, in order, whatever the line breaks, and
// every piece must show its characters with each break as one line separator.

#include "window/large_text.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "window/ascii_rows.h"
#include "window/large_text_view.h"
#include "window/memo_text.h"

namespace velsor {
namespace {

// The piece length in code units, which sets the text sizes below so they cross one or more piece
// edges.
constexpr qsizetype kPiece = LargeText::kPieceChars;

// Each position holds the digit of its index modulo 10, so Digits(12) is "012345678901" and any
// lost or repeated code unit changes the joined text.
std::u16string Digits(std::size_t count) {
  std::u16string text(count, u'0');
  for (std::size_t i = 0; i < count; ++i) text[i] = static_cast<char16_t>(u'0' + i % 10);
  return text;
}

// The pieces joined, line separators left out; and the text, breaks left out.
std::u16string JoinedPieces(const LargeText& text) {
  std::u16string joined;
  for (qsizetype i = 0; i < text.PieceCount(); ++i) {
    const QString piece = text.PieceText(i);
    // A piece may run one code unit past kPiece but must never end on a high surrogate, so no
    // surrogate pair is split between two pieces.
    EXPECT_LE(piece.size(), kPiece + 1) << "piece " << i;
    if (!piece.isEmpty()) {
      EXPECT_FALSE(piece.back().isHighSurrogate()) << "piece " << i;
    }
    // Line separators are left out so the join can be compared with the given text once its breaks
    // are removed.
    for (QChar c : piece)
      if (c != QChar::LineSeparator) joined.push_back(c.unicode());
  }
  return joined;
}

// Uses IsLineBreak, the same set of breaks the pieces are expected to show as separators.
std::u16string WithoutBreaks(std::u16string_view text) {
  std::u16string out;
  for (char16_t c : text)
    if (!IsLineBreak(c)) out.push_back(c);
  return out;
}

TEST(LargeTextTest, KeepsEveryCodeUnitAndCutsPiecesSafely) {
  // One line longer than three pieces with no break in it, so the pieces must be cut inside the
  // line.
  const std::u16string line = Digits(3 * kPiece + 17);
  const std::u16string letter = [] {
    std::u16string text;
    while (text.size() < 5 * kPiece) text += u"meet at noon by the old bridge\r\n";
    return text;
  }();
  const struct {
    const char* name;
    std::u16string given;
    // A count of -1 means the case does not check how many separators the pieces show.
    qsizetype shown_breaks;  // line separators in the pieces
  } cases[] = {
      {"empty", u"", 0},
      {"one long line with a space", line + u" ", 0},
      {"many short lines with CR LF", letter, -1},
      {"every kind of break, each shown as one", u"a\nb\rc\u2028d\u2029e\uFDD0f\uFDD1g\r\nh\n\ri", 9},
      {"a CR LF across a piece's edge stays whole", Digits(kPiece - 1) + u"\r\n" + line + u" ", -1},
      {"a surrogate pair across a piece's edge stays whole", Digits(kPiece - 1) + u"\U0001F600" + line, 0},
      {"long lines between short ones", u"x\r\n" + line + u"\r\ny\r\n" + line, -1},
      {"short lines of lone CRs and of U+2028",
       [] {
         std::u16string text;
         while (text.size() < 3 * kPiece) text += u"one line\rand another\u2028";
         return text;
       }(),
       -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LargeText text(SecretText(c.given.data(), c.given.size()));
    // Every case holds a space, a break or a non-ASCII unit, or is empty, so none is kept in 8
    // bits.
    ASSERT_FALSE(text.IsAscii());
    EXPECT_EQ(text.Wide(), c.given);
    EXPECT_EQ(text.CodecText().view(), c.given);
    EXPECT_EQ(text.Text(), QString::fromStdU16String(c.given));
    EXPECT_EQ(JoinedPieces(text), WithoutBreaks(c.given));
    // In the every-kind case CR LF shows as one separator but LF CR shows as two, so the eight
    // gaps between the nine letters give 9.
    if (c.shown_breaks >= 0) {
      qsizetype separators = 0;
      for (qsizetype i = 0; i < text.PieceCount(); ++i) separators += text.PieceText(i).count(QChar::LineSeparator);
      EXPECT_EQ(separators, c.shown_breaks);
    }
    // Every offset of every piece maps to the text and back.
    for (qsizetype i = 0; i < text.PieceCount(); ++i) {
      const qsizetype shown = text.PieceText(i).size();
      // The step is a seventh of the piece, and at least 1. A piece of 70 units is probed at 0,
      // 10, ... 70, which includes its end.
      for (qsizetype at = 0; at <= shown; at += std::max<qsizetype>(shown / 7, 1)) {
        const qsizetype offset = text.TextOffset(i, at);
        EXPECT_EQ(text.PiecePosition(i, offset), at) << "piece " << i << " at " << at;
        // The end offset of one piece is also where the next piece starts, so PieceAt is checked
        // only inside the piece.
        if (at < shown) {
          EXPECT_EQ(text.PieceAt(offset), i) << "piece " << i << " at " << at;
        }
      }
    }
  }
}

TEST(LargeTextTest, ATextOfPrintableAsciiWithoutSpacesIsKeptIn8Bits) {
  const struct {
    const char16_t* text;
    bool ascii;
  } cases[] = {
      {u"00FF00ff", true},   {u"a-b/c=d+e", true},  {u"two words", false}, {u"a\nb", false},
      {u"caf\u00E9", false}, {u"tab\there", false}, {u"", false},
  };
  // Only printable ASCII with no space, tab or break is kept in 8 bits. An empty text is not.
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
    const std::u16string given(c.text);
    const LargeText text(SecretText(given.data(), given.size()));
    EXPECT_EQ(text.IsAscii(), c.ascii);
    // Either way of storing the text gives the same UTF-16 code units back.
    EXPECT_EQ(text.CodecText().view(), given);
    EXPECT_EQ(text.Text(), QString::fromStdU16String(given));
  }
}

TEST(LargeTextTest, ALongLineTakesOnePieceForEveryPieceLengthBegun) {
  for (const std::size_t size : {std::size_t(2 * kPiece), std::size_t(2 * kPiece + 1), std::size_t(3 * kPiece + 17)}) {
    // The trailing é keeps the text out of 8-bit storage. For size 2*kPiece the line has
    // 2*kPiece+1 units, so 3 pieces are expected.
    const std::u16string line = Digits(size) + u"\u00E9";  // not ASCII: the text's own pieces
    const qsizetype expected = static_cast<qsizetype>((line.size() + kPiece - 1) / kPiece);
    EXPECT_EQ(LargeText(SecretText(line.data(), line.size())).PieceCount(), expected) << size;
  }
}

TEST(LargeTextTest, AnAsciiTextReadsAsTheSameCharacters) {
  const std::u16string digits = Digits(2 * kPiece + 5);
  // Each digit is narrowed to a char, which makes an 8-bit text of the same characters.
  const LargeText text(std::string(digits.begin(), digits.end()));
  ASSERT_TRUE(text.IsAscii());
  EXPECT_EQ(text.Size(), static_cast<qsizetype>(digits.size()));
  EXPECT_EQ(text.CodecText().view(), digits);
  EXPECT_EQ(text.Text(), QString::fromStdU16String(digits));
  // Slice takes offsets [5, 12), the same seven characters as substr(5, 7).
  EXPECT_EQ(text.Slice(5, 12), QString::fromStdU16String(digits.substr(5, 7)));
  EXPECT_FALSE(text.IsBlank());
}

// Rows of a hex text at a width: every row as full as it can be (the next
// character would not fit), pieces of whole rows, nothing lost or repeated.
TEST(AsciiRowsTest, FillsEveryRowButTheLastAndCutsPiecesAtRows) {
  std::string hex;
  // Picking digits at (i*7) mod 16 goes through all sixteen digits in turn, making a text longer
  // than five pieces.
  for (std::size_t i = 0; hex.size() < 5 * AsciiRows::kPieceChars + 77; ++i) hex += "0123456789ABCDEF"[(i * 7) % 16];
  // Widths indexed by character code: each digit is 7.25, and A to F grow from 8.5 to 9.75.
  std::array<qreal, 128> advances{};
  for (char c = '0'; c <= '9'; ++c) advances[static_cast<std::size_t>(c)] = 7.25;
  for (char c = 'A'; c <= 'F'; ++c) advances[static_cast<std::size_t>(c)] = 8.5 + (c - 'A') * 0.25;
  // A width of 3.0 is narrower than any character, so every row must hold exactly one character.
  for (const qreal width : {100.0, 433.3, 1000.0, 3.0}) {
    SCOPED_TRACE(width);
    AsciiRows rows(hex, advances, width);
    qsizetype expected_start = 0;
    for (qsizetype piece = 0; piece < rows.PieceCount(); ++piece) {
      const std::vector<qsizetype> starts = rows.PieceRows(piece);
      // PieceRows gives each row's start and then the end of its last row, so one row gives two
      // entries.
      ASSERT_GE(starts.size(), 2u);
      EXPECT_EQ(starts.front(), expected_start);  // the pieces follow each other
      EXPECT_LE(starts.front(), piece * AsciiRows::kPieceChars);
      for (std::size_t r = 0; r + 1 < starts.size(); ++r) {
        qreal used = 0;
        for (qsizetype i = starts[r]; i < starts[r + 1]; ++i) used += advances[static_cast<std::size_t>(hex[i])];
        const bool last = starts[r + 1] == static_cast<qsizetype>(hex.size());
        // A row may exceed the width only when it holds a single character.
        EXPECT_TRUE(used <= width || starts[r + 1] - starts[r] == 1) << "row at " << starts[r];
        if (!last) {
          // The rows are filled greedily: adding the next row's first character would overflow the
          // width.
          EXPECT_GT(used + advances[static_cast<std::size_t>(hex[starts[r + 1]])], width) << "row at " << starts[r];
        }
        EXPECT_EQ(rows.PieceAt(starts[r]), piece);
        EXPECT_EQ(rows.PieceAt(starts[r + 1] - 1), piece);
      }
      expected_start = starts.back();
    }
    EXPECT_EQ(expected_start, static_cast<qsizetype>(hex.size()));
    // One piece is expected for each kPieceChars begun, that is the size divided by kPieceChars,
    // rounded up.
    EXPECT_EQ(rows.PieceCount(),
              (static_cast<qsizetype>(hex.size()) + AsciiRows::kPieceChars - 1) / AsciiRows::kPieceChars);
  }
}

TEST(LargeTextViewTest, ScrollsFromTheFirstPieceToTheLastAndBack) {
  LargeTextView view;
  view.resize(400, 200);
  view.show();
  // Ten pieces of one line (10*kPiece-1 digits and an é), so TopPiece can run from 0 to 9.
  const std::u16string line = Digits(10 * kPiece - 1) + u"\u00E9";
  view.SetText(std::make_shared<const LargeText>(SecretText(line.data(), line.size())));
  EXPECT_EQ(view.TopPiece(), 0);
  // Scrolling up from the top stays at piece 0.
  view.ScrollLines(-5);
  EXPECT_EQ(view.TopPiece(), 0);
  view.ScrollPages(1);
  view.ScrollLines(1000000);  // past the end: stops at the last piece
  EXPECT_EQ(view.TopPiece(), 9);
  view.ScrollToStart();
  EXPECT_EQ(view.TopPiece(), 0);
  view.ScrollToEnd();
  // At the end the last page may show more than one piece, so the top piece is only bounded from
  // below.
  EXPECT_GE(view.TopPiece(), 8);
  // With no text the view has nothing to scroll, and TopPiece falls back to 0.
  view.SetText(nullptr);
  view.ScrollLines(3);  // nothing to show, nothing to do
  EXPECT_EQ(view.TopPiece(), 0);
}

}  // namespace
}  // namespace velsor
