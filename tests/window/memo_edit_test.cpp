// The memo keeps long lines in continued blocks: what it hands out, and what
// editing does at a block's edge, must read as one unbroken line.

#include "window/memo_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include "window/large_text.h"
#include "window/large_text_view.h"

namespace velsor {
namespace {

constexpr qsizetype kBlock = MemoEdit::kBlockChars;
constexpr qsizetype kLarge = MemoEdit::kLargeChars;

// Digits 0-9 over and over: every position shows where it came from.
QString Digits(qsizetype count) {
  QString text(count, u'0');
  for (qsizetype i = 0; i < count; ++i) text[i] = QChar(static_cast<char16_t>(u'0' + i % 10));
  return text;
}

// The same with a dash for every 9: a line the memo keeps in blocks of
// kBlockChars, as it is no hex text.
QString Dashes(qsizetype count) { return Digits(count).replace(u'9', u'-'); }

// Short lines with LF breaks, at least count characters in all.
QString Lines(qsizetype count) {
  QString text;
  for (int i = 0; text.size() < count; ++i) text += QStringLiteral("line %1 of a large text\n").arg(i);
  return text;
}

// A character typed at the end and taken back: the same text, edited.
void TouchEnd(MemoEdit& memo) {
  memo.moveCursor(QTextCursor::End);
  QTest::keyClick(&memo, Qt::Key_Z);
  QTest::keyClick(&memo, Qt::Key_Backspace);
}

TEST(MemoEditTest, LongLinesComeBackWithoutBreaksAndShortOnesKeepTheirs) {
  MemoEdit memo;
  const QString longest = Dashes(3 * kBlock + 17);
  const struct {
    const char* name;
    QString given;
    QString edited;  // as the codec takes it once edited: CR LF for each line break
    int blocks;
  } cases[] = {
      {"one long line", longest, longest, 4},
      {"exactly one block", Dashes(kBlock), Dashes(kBlock), 1},
      {"one past a block", Dashes(kBlock + 1), Dashes(kBlock + 1), 2},
      {"short, long, short, with CR LF, LF and CR", "a\r\n" + longest + "\nb\rc", "a\r\n" + longest + "\r\nb\r\nc", 7},
      {"long line last, trailing break", "x\n" + longest + "\n", "x\r\n" + longest + "\r\n", 6},
      {"empty lines", QStringLiteral("\n\n"), QStringLiteral("\r\n\r\n"), 3},
      {"a surrogate pair at a block's edge", Dashes(kBlock - 1) + QStringLiteral("\U0001F600") + Dashes(5),
       Dashes(kBlock - 1) + QStringLiteral("\U0001F600") + Dashes(5), 2},
      {"every kind of line break", QStringLiteral("a\nb\rc\u2029d\uFDD0e\uFDD1f\u2028g\r\n"),
       QStringLiteral("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\n"), 7},
      // Letters and digits alone wrap anywhere: a line stays in one block.
      {"a hex text's line", Digits(3 * kBlock + 17), Digits(3 * kBlock + 17), 1},
      {"hex lines", Digits(kLarge - 9) + "\n00", Digits(kLarge - 9) + "\r\n00", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    memo.ReplaceText(c.given);
    EXPECT_TRUE(memo.KeepsTextAsItCame());
    EXPECT_EQ(memo.Text(), c.given);
    EXPECT_EQ(memo.CodecText().view(), c.given.toStdU16String());
    EXPECT_EQ(memo.document()->blockCount(), c.blocks);
    // No block holds half a surrogate pair.
    for (QTextBlock b = memo.document()->begin(); b.isValid(); b = b.next()) {
      const QString text = b.text();
      if (!text.isEmpty()) {
        EXPECT_FALSE(text.back().isHighSurrogate());
      }
    }
    TouchEnd(memo);
    EXPECT_FALSE(memo.KeepsTextAsItCame());
    EXPECT_EQ(memo.CodecText().view(), c.edited.toStdU16String());
    EXPECT_EQ(memo.Text(), QString(c.edited).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  }
}

TEST(MemoEditTest, EditingAtABlocksEdgeActsOnTheLine) {
  MemoEdit memo;
  const QString line = Dashes(2 * kBlock);
  auto at_second_block = [&memo] {
    QTextCursor cursor(memo.document()->findBlockByNumber(1));
    memo.setTextCursor(cursor);
  };
  {
    SCOPED_TRACE("Enter starts a line of its own");
    memo.ReplaceText(line);
    at_second_block();
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClicks(&memo, QStringLiteral("x"));
    EXPECT_EQ(memo.Text(), line.left(kBlock) + QStringLiteral("\nx") + line.mid(kBlock));
  }
  {
    SCOPED_TRACE("Backspace removes the character before the edge");
    memo.ReplaceText(line);
    at_second_block();
    QTest::keyClick(&memo, Qt::Key_Backspace);
    EXPECT_EQ(memo.Text(), line.left(kBlock - 1) + line.mid(kBlock));
  }
  {
    SCOPED_TRACE("Delete removes the character after the edge");
    memo.ReplaceText(line);
    QTextCursor cursor(memo.document()->firstBlock());
    cursor.movePosition(QTextCursor::EndOfBlock);
    memo.setTextCursor(cursor);
    QTest::keyClick(&memo, Qt::Key_Delete);
    EXPECT_EQ(memo.Text(), line.left(kBlock) + line.mid(kBlock + 1));
  }
  {
    SCOPED_TRACE("a copied selection across the edge has no break; a pasted one keeps its own");
    memo.ReplaceText(line + QStringLiteral("\nend"));
    QTextCursor cursor(memo.document());
    cursor.setPosition(kBlock - 3);
    cursor.setPosition(kBlock + 4, QTextCursor::KeepAnchor);  // 3 digits, the edge, 3 digits
    memo.setTextCursor(cursor);
    memo.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), line.mid(kBlock - 3, 6));
    QGuiApplication::clipboard()->setText(QStringLiteral("p\nq"));
    memo.paste();
    EXPECT_EQ(memo.Text(),
              line.left(kBlock - 3) + QStringLiteral("p\nq") + line.mid(kBlock + 3) + QStringLiteral("\nend"));
  }
}

TEST(MemoEditTest, ReplacingTheTextIsOneUndoableStep) {
  MemoEdit memo;
  memo.ReplaceText(QStringLiteral("before"));
  memo.ReplaceText(Digits(3 * kBlock) + QStringLiteral("\nafter"));
  memo.undo();
  EXPECT_EQ(memo.Text(), QStringLiteral("before"));
  memo.redo();
  EXPECT_EQ(memo.Text(), Digits(3 * kBlock) + QStringLiteral("\nafter"));
}

// Ctrl+Z and Ctrl+Shift+Z, as a person presses them.
void Undo(MemoEdit& memo) { QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier); }
void Redo(MemoEdit& memo) { QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

TEST(MemoEditTest, EveryReplacementToOrFromALargeTextIsOneUndoStep) {
  MemoEdit memo;
  const QString hex = Digits(kLarge + 3);
  const QString letter = Lines(kLarge);
  const QString texts[] = {QStringLiteral("before"), hex, letter, QStringLiteral("after\nthe large ones")};
  for (const QString& text : texts) memo.ReplaceText(text);
  EXPECT_FALSE(memo.HoldsLargeText());
  for (int i = 2; i >= 0; --i) {
    Undo(memo);
    EXPECT_EQ(memo.Text(), texts[i]) << "undo to " << i;
    EXPECT_EQ(memo.HoldsLargeText(), i == 1 || i == 2);
  }
  for (int i = 1; i <= 3; ++i) {
    Redo(memo);
    EXPECT_EQ(memo.Text(), texts[i]) << "redo to " << i;
  }
}

TEST(MemoEditTest, EditingALargeTextTakesItIntoTheDocumentInTheSameUndoStep) {
  MemoEdit memo;
  const QString large = Lines(kLarge);
  memo.ReplaceText(QStringLiteral("before"));
  memo.ReplaceText(large);
  ASSERT_TRUE(memo.HoldsLargeText());
  {
    SCOPED_TRACE("keys that only move change nothing");
    for (const auto& key : {QKeyCombination(Qt::Key_PageDown), QKeyCombination(Qt::Key_Down),
                            QKeyCombination(Qt::ControlModifier, Qt::Key_End), QKeyCombination(Qt::Key_Up),
                            QKeyCombination(Qt::ControlModifier, Qt::Key_Home), QKeyCombination(Qt::Key_Shift)})
      QTest::keyClick(&memo, key.key(), key.keyboardModifiers());
    EXPECT_TRUE(memo.HoldsLargeText());
    EXPECT_EQ(memo.Text(), large);
  }
  {
    SCOPED_TRACE("after Ctrl+Home a typed character goes in at the start");
    QTest::keyClick(&memo, Qt::Key_X);
    EXPECT_FALSE(memo.HoldsLargeText());
    EXPECT_EQ(memo.Text(), QStringLiteral("x") + large);
    QTest::keyClicks(&memo, QStringLiteral("yz"));
    const QString codec = QString(QStringLiteral("xyz") + large).replace(u'\n', QStringLiteral("\r\n"));
    EXPECT_EQ(memo.CodecText().view(), codec.toStdU16String());
  }
  {
    SCOPED_TRACE("Ctrl+Z undoes the typing and then the large text");
    for (int i = 0; i < 10 && memo.Text() != large; ++i) Undo(memo);
    EXPECT_EQ(memo.Text(), large);
    Undo(memo);
    EXPECT_EQ(memo.Text(), QStringLiteral("before"));
  }
  {
    SCOPED_TRACE("typing over the whole text replaces it");
    memo.ReplaceText(large);
    QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&memo, Qt::Key_Q);
    EXPECT_EQ(memo.Text(), QStringLiteral("q"));
    Undo(memo);
    EXPECT_EQ(memo.Text(), large);
  }
  {
    SCOPED_TRACE("a read-only memo takes no edit and no undo");
    memo.setReadOnly(true);
    QTest::keyClick(&memo, Qt::Key_X);
    Undo(memo);
    EXPECT_TRUE(memo.HoldsLargeText());
    EXPECT_EQ(memo.Text(), large);
    memo.setReadOnly(false);
  }
}

TEST(MemoEditTest, CopyCutAndPasteWorkOnALargeText) {
  MemoEdit memo;
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QString large = Lines(kLarge);  // LF breaks, as an edited text gives them
  const QString given = QString(large).replace(u'\n', QStringLiteral("\r\n"));
  memo.ReplaceText(given);
  {
    SCOPED_TRACE("Copy takes the whole text once it is selected, as it came");
    clipboard->setText(QStringLiteral("unchanged"));
    QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral("unchanged"));
    QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), given);
  }
  {
    SCOPED_TRACE("Paste over the whole text replaces it; Ctrl+Z brings it back");
    clipboard->setText(QStringLiteral("small"));
    QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo.Text(), QStringLiteral("small"));
    Undo(memo);
    EXPECT_EQ(memo.Text(), given);
  }
  {
    SCOPED_TRACE("Paste without a selection goes in at the start");
    QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo.Text(), QStringLiteral("small") + large);
    Undo(memo);
    EXPECT_EQ(memo.Text(), given);
    EXPECT_TRUE(memo.HoldsLargeText());
  }
  {
    SCOPED_TRACE("Cut of the whole text");
    QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&memo, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), given);
    EXPECT_EQ(memo.Text(), QString());
    Undo(memo);
    EXPECT_EQ(memo.Text(), given);
  }
  {
    SCOPED_TRACE("a large paste into a small text makes one large text, undone in one step");
    memo.ReplaceText(QStringLiteral("a\nb"));
    QTextCursor cursor(memo.document());
    cursor.setPosition(2);
    memo.setTextCursor(cursor);
    clipboard->setText(large);
    memo.paste();
    EXPECT_TRUE(memo.HoldsLargeText());
    // The edited part with the codec's breaks, the pasted one as it came.
    EXPECT_EQ(memo.Text(), QStringLiteral("a\r\n") + large + QStringLiteral("b"));
    Undo(memo);
    EXPECT_EQ(memo.Text(), QStringLiteral("a\nb"));
  }
}

// A memo on screen, 600 by 300, and the view it shows a large text in.
class MemoOnScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    memo.resize(600, 300);
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    view = memo.findChild<LargeTextView*>();
    ASSERT_NE(view, nullptr);
  }

  MemoEdit memo;
  LargeTextView* view = nullptr;
};

// A click on a large text puts the caret on the character under the pointer;
// the points come from the font, the text from the expected string.
TEST_F(MemoOnScreenTest, AClickOnALargeTextPutsTheCaretWhereItIsClicked) {
  // Short lines, then a line kept in continued blocks, then a short last one.
  const QString head = Lines(90000);
  const QString last = QStringLiteral("the last line, after a long one");
  const QString large = head + Digits(3 * kBlock + 100) + u'\n' + last;
  const qsizetype line5 = head.indexOf(QStringLiteral("line 5 "));
  const QFontMetrics metrics(view->font());
  const int margin = LargeTextView::kMargin;
  const QPoint top_row(margin + metrics.horizontalAdvance(QStringLiteral("line 5")), margin + metrics.height() / 2);

  enum class Click { kNone, kSixthLine, kLastLine };
  const struct {
    const char* name;
    QKeyCombination key_before;
    Click click;
    Qt::KeyboardModifiers modifiers;
    QString expected;
  } cases[] = {
      {"a click on the sixth line", QKeyCombination(Qt::Key_PageUp), Click::kSixthLine, Qt::NoModifier,
       large.left(line5 + 6) + u'x' + large.mid(line5 + 6)},
      {"a click on the line after the long one", QKeyCombination(Qt::ControlModifier, Qt::Key_End), Click::kLastLine,
       Qt::NoModifier, large.left(large.size() - last.size() + 8) + u'x' + large.right(last.size() - 8)},
      {"Ctrl+End, then typing", QKeyCombination(Qt::ControlModifier, Qt::Key_End), Click::kNone, Qt::NoModifier,
       large + u'x'},
      {"Ctrl+End, then Shift+click selects to the end", QKeyCombination(Qt::ControlModifier, Qt::Key_End),
       Click::kSixthLine, Qt::ShiftModifier, large.left(line5 + 6) + u'x'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    memo.ReplaceText(QStringLiteral("before"));
    memo.ReplaceText(large);
    ASSERT_TRUE(memo.HoldsLargeText());
    QTest::keyClick(&memo, c.key_before.key(), c.key_before.keyboardModifiers());
    if (c.click == Click::kSixthLine) {
      view->ScrollToStart();
      view->ScrollLines(5);
      if (c.modifiers & Qt::ShiftModifier) QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
      view->ScrollToStart();
      view->ScrollLines(5);
      QTest::mouseClick(view->viewport(), Qt::LeftButton, c.modifiers, top_row);
      EXPECT_FALSE(memo.HoldsLargeText());
    } else if (c.click == Click::kLastLine) {
      // Below the last line, which the view shows at its bottom.
      const QPoint bottom(margin + metrics.horizontalAdvance(QStringLiteral("the last")),
                          view->viewport()->height() - 2);
      QTest::mouseClick(view->viewport(), Qt::LeftButton, c.modifiers, bottom);
      EXPECT_FALSE(memo.HoldsLargeText());
    }
    QTest::keyClick(&memo, Qt::Key_X);
    EXPECT_EQ(memo.Text(), c.expected);
    // Ctrl+Z takes back the typing; the click changed nothing, so the next
    // Ctrl+Z goes to the text before the large one, and redoing comes back.
    Undo(memo);
    EXPECT_EQ(memo.Text(), large);
    EXPECT_TRUE(memo.KeepsTextAsItCame());
    Undo(memo);
    EXPECT_EQ(memo.Text(), QStringLiteral("before"));
    Redo(memo);
    EXPECT_EQ(memo.Text(), large);
    EXPECT_EQ(memo.HoldsLargeText(), c.click == Click::kNone);
    Redo(memo);
    EXPECT_EQ(memo.Text(), c.expected);
  }
  {
    SCOPED_TRACE("a hex text kept in 8 bits: a click right of its last row puts the caret at its end");
    const QString hex = Digits(kLarge + 5);
    memo.ReplaceAsciiText(hex.toStdString());
    view->ScrollToEnd();  // the caret stays at the start: only the click moves it
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(view->viewport()->width() - 2, view->viewport()->height() - 2));
    QTest::keyClick(&memo, Qt::Key_X);
    EXPECT_EQ(memo.Text(), hex + u'x');
  }
  {
    SCOPED_TRACE("a click on a text too large to move at once leaves it and says so");
    QSignalSpy notices(&memo, &MemoEdit::Notice);
    memo.ReplaceAsciiText(std::string(static_cast<std::size_t>(MemoEdit::kClickOpenChars) + 1, 'a'));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, top_row);
    EXPECT_TRUE(memo.HoldsLargeText());
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices.at(0).at(0).toString(), MemoEdit::LargeClickMessage());
  }
}

// The text as it came, code unit for code unit: whole, in a copied part, and
// again after an edit is undone; Ctrl+V takes a text up to its U+0000.
TEST(MemoEditTest, KeepsEveryCodeUnitUntilEdited) {
  MemoEdit memo;
  const QString given = QString::fromStdU16String(u"one\rtwo\u2029three\r\nfour\nfive\u2028six\uFDD0seven\uFDD1");
  memo.ReplaceText(given);
  EXPECT_EQ(memo.Text(), given);
  {
    SCOPED_TRACE("a copied selection across every kind of break");
    QTextCursor cursor(memo.document());
    const auto position = [&memo](qsizetype line, qsizetype at) {
      return memo.document()->findBlockByNumber(static_cast<int>(line)).position() + static_cast<int>(at);
    };
    cursor.setPosition(position(0, 1));
    cursor.setPosition(position(5, 2), QTextCursor::KeepAnchor);  // "ne" ... "se"
    memo.setTextCursor(cursor);
    memo.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), given.mid(1, given.indexOf(u"seven") + 2 - 1));
  }
  {
    SCOPED_TRACE("edited, then the edit undone");
    memo.moveCursor(QTextCursor::End);
    QTest::keyClicks(&memo, QStringLiteral("!"));
    EXPECT_FALSE(memo.KeepsTextAsItCame());
    EXPECT_EQ(memo.Text(), QStringLiteral("one\ntwo\nthree\nfour\nfive\nsix\nseven\n!"));
    Undo(memo);
    EXPECT_TRUE(memo.KeepsTextAsItCame());
    EXPECT_EQ(memo.Text(), given);
    Redo(memo);
    EXPECT_FALSE(memo.KeepsTextAsItCame());
  }
  {
    SCOPED_TRACE("Ctrl+V of a text with U+0000");
    QSignalSpy notices(&memo, &MemoEdit::Notice);
    memo.ReplaceText(QStringLiteral("ab"));
    memo.moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(QString::fromStdU16String(std::u16string(u"cd\0ef", 5)));
    QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo.Text(), QStringLiteral("abcd"));
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices.at(0).at(0).toString(), MemoEdit::NulPasteMessage(2));
  }
}

// A drag on a large text selects it from where it starts to where it ends,
// and leaves it where it is; Copy takes the selection as it came, a typed
// character replaces it. Past the view's bottom the drag scrolls.
TEST_F(MemoOnScreenTest, ADragOnALargeTextSelects) {
  const QFontMetrics metrics(view->font());
  const int margin = LargeTextView::kMargin;
  const auto row = [&](int line, const QString& before) {
    return QPoint(margin + metrics.horizontalAdvance(before),
                  margin + line * metrics.lineSpacing() + metrics.height() / 2);
  };
  for (const qsizetype size : {qsizetype{90000}, MemoEdit::kClickOpenChars + 10}) {
    SCOPED_TRACE(size);
    const QString large = QString(Lines(size)).replace(u'\n', QStringLiteral("\r\n"));
    memo.ReplaceText(QStringLiteral("before"));
    memo.ReplaceText(large);
    ASSERT_TRUE(memo.HoldsLargeText());
    const qsizetype start = large.indexOf(QStringLiteral("line 1 ")) + 6;
    const qsizetype end = large.indexOf(QStringLiteral("line 3 of")) + 9;
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, row(1, QStringLiteral("line 1")));
    QTest::mouseMove(view->viewport(), row(2, QStringLiteral("line")));
    QTest::mouseMove(view->viewport(), row(3, QStringLiteral("line 3 of")));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, row(3, QStringLiteral("line 3 of")));
    EXPECT_TRUE(memo.HoldsLargeText());
    EXPECT_EQ(view->SelectionStart(), start);
    EXPECT_EQ(view->SelectionEnd(), end);
    QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), large.mid(start, end - start));
    QTest::keyClick(&memo, Qt::Key_X);
    EXPECT_EQ(memo.Text(),
              QString(large.left(start) + u'x' + large.mid(end)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    Undo(memo);
    EXPECT_EQ(memo.Text(), large);
  }
  {
    SCOPED_TRACE("held below the view, the drag scrolls on");
    const QString large = Lines(90000);
    memo.ReplaceText(large);
    const qsizetype bottom = view->OffsetAt(QPoint(0, view->viewport()->height() - 1));
    const QPoint below(margin, view->viewport()->height() + 40);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, row(0, QString()));
    QTest::mouseMove(view->viewport(), row(1, QString()));
    QTest::mouseMove(view->viewport(), below);
    QTest::qWait(300);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, below);
    EXPECT_EQ(view->SelectionStart(), 0);
    EXPECT_GT(view->SelectionEnd(), bottom + 3 * large.indexOf(u'\n'));
    EXPECT_GT(view->OffsetAt(QPoint(0, LargeTextView::kMargin + 1)), 0);  // scrolled
  }
}

// A hex text wraps evenly: its digits have one advance, so every row but the
// last holds as many as the first, across the edges of the blocks of the
// document and of the pieces of the large view.
TEST_F(MemoOnScreenTest, AHexTextWrapsEvenly) {
  auto* layout = qobject_cast<QPlainTextDocumentLayout*>(memo.document()->documentLayout());
  ASSERT_NE(layout, nullptr);
  const auto document_rows = [this, layout] {
    std::vector<int> rows;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
      layout->ensureBlockLayout(block);
      for (int i = 0; i < block.layout()->lineCount(); ++i) rows.push_back(block.layout()->lineAt(i).textLength());
    }
    return rows;
  };
  {
    SCOPED_TRACE("in the document, replaced and pasted");
    memo.ReplaceText(Digits(3 * kBlock + 50));
    const std::vector<int> replaced = document_rows();
    memo.clear();
    QGuiApplication::clipboard()->setText(Digits(3 * kBlock + 50));
    memo.paste();
    EXPECT_EQ(document_rows(), replaced);
    ASSERT_GT(replaced.size(), 10u);
    for (std::size_t i = 0; i + 1 < replaced.size(); ++i) EXPECT_EQ(replaced[i], replaced[0]) << "row " << i;
  }
  for (const bool ascii : {true, false}) {
    SCOPED_TRACE(ascii ? "in the large view, encrypted" : "in the large view, pasted");
    const QString hex = Digits(3 * kLarge + 7);
    if (ascii)
      memo.ReplaceAsciiText(hex.toStdString());
    else
      memo.ReplaceText(hex);
    // The start of the top row, a row at a time through the first pieces.
    std::vector<qsizetype> starts;
    view->ScrollToStart();
    while (starts.empty() || starts.back() < 3 * LargeText::kPieceChars) {
      starts.push_back(view->OffsetAt(QPoint(0, LargeTextView::kMargin + 1)));
      view->ScrollLines(1);
    }
    for (std::size_t i = 1; i + 1 < starts.size(); ++i)
      EXPECT_EQ(starts[i + 1] - starts[i], starts[1] - starts[0]) << "row at " << starts[i];
  }
}

// Right-click: the menu's entries on a large text act on it as shown, and
// Undo skips a click that only opened a large text, as Ctrl+Z does.
TEST_F(MemoOnScreenTest, TheContextMenuActsAsTheKeysDo) {
  // On the view while it shows a large text, on the memo otherwise.
  const auto choose = [this](const char* entry) {
    QTimer::singleShot(0, [entry] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      QAction* action = menu->findChild<QAction*>(QString::fromLatin1(entry));
      ASSERT_NE(action, nullptr);
      if (action->isEnabled()) action->trigger();
      menu->close();
    });
    QWidget* under = memo.HoldsLargeText() ? view->viewport() : memo.viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), under->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(under, &event);
  };
  const QString large = Lines(kLarge);
  memo.ReplaceText(QStringLiteral("before"));
  memo.ReplaceText(large);
  view->SetSelection(5, 17);
  choose("edit-copy");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), large.mid(5, 12));
  choose("select-all");
  EXPECT_TRUE(view->SelectedAll());
  choose("edit-delete");
  EXPECT_EQ(memo.Text(), QString());
  choose("edit-undo");
  EXPECT_EQ(memo.Text(), large);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 10));
  ASSERT_FALSE(memo.HoldsLargeText());
  choose("edit-undo");
  EXPECT_EQ(memo.Text(), QStringLiteral("before"));
}

}  // namespace
}  // namespace velsor
