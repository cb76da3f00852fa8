#pragma once
// The memo: a plain text editor that keeps a text exactly as it came and
// stays fast for lines of millions of characters, such as the hex text of a
// large message.
//
// A text that replaces the whole memo (decrypted, pasted, encrypted) is kept
// code unit for code unit, line breaks of every kind included (see
// IsLineBreak), and handed back so (Text, CodecText, copies of a selection)
// until the person edits it; the undo stack remembers it, so Ctrl+Z back to
// it brings it back whole. An edited text hands out each line break as LF, or
// as CR LF for the codec.
//
// Qt lays out a paragraph as a whole, in time that grows with its length (and
// with its square when it wraps at word boundaries it does not have), and
// lazily only for whole paragraphs. So the memo keeps a long line in blocks of
// at most kBlockChars characters: every block after the first carries a
// "continues the line" mark, and the text the memo hands out has no line
// break there. Only the blocks on screen are laid out. Enter, Backspace,
// Delete and pasting keep the marks right. A memo that holds nothing but
// ASCII letters, digits and line breaks (a hex text) has no word boundary to
// look for: it wraps anywhere, in time that grows with the length alone, and
// keeps a line in one block up to kSolidBlockChars characters, so its rows
// are all full.
//
// A text of kLargeChars characters or more (a large message or its hex text)
// does not enter the document, whose edits cost microseconds for each block:
// the memo keeps it in a LargeText, a buffer that wipes itself, and shows it
// through a LargeTextView, which lays out only what is on screen. The first
// key that edits such a text moves it into the document (in the same undoable
// step as the edit), replacing what the view has selected, or at the caret:
// the start, the end after Ctrl+End; a click on a text of up to
// kClickOpenChars characters moves it too, with the caret where it is
// clicked, as no step of its own: Ctrl+Z goes back to the text before. A drag
// selects, Ctrl+A, Copy, Cut and Paste over the whole text, scrolling and
// Ctrl+Z work on the large text as it is. The document keeps the text from
// before meanwhile: switching to and from a large text is an undo step of the
// document's own, so Ctrl+Z restores the previous text either way.

#include <QPlainTextEdit>
#include <QString>
#include <QStringView>
#include <memory>
#include <string>

#include "crypto/bytes.h"
#include "window/memo_history.h"

class QTextBlock;
class QTextCursor;

namespace velsor {

class LargeText;
class LargeTextView;

class MemoEdit final : public QPlainTextEdit {
  Q_OBJECT

 public:
  // Long enough that a wrapped line of words shows a short row rarely, short
  // enough that laying one block out takes a few milliseconds.
  static constexpr qsizetype kBlockChars = 4096;
  // A line of a hex text, laid out anywhere, in one block: about 13 ms for
  // each edit of a full block.
  static constexpr qsizetype kSolidBlockChars = 65536;
  // From this many characters on a text that replaces the whole memo is kept
  // as a large text.
  static constexpr qsizetype kLargeChars = 65536;
  // Up to this many characters a click moves a large text into the document
  // and puts the caret there; moving a larger one takes long enough that a
  // click, which need not mean an edit, leaves it as it is and says so
  // (short lines take about 0.15 s for each Mi characters, a hex text less).
  static constexpr qsizetype kClickOpenChars = 1024 * 1024;
  // Said (by Notice) on a click on a text larger than kClickOpenChars.
  static QString LargeClickMessage();
  // Said when a pasted text holds U+0000: the memo takes it up to there, as
  // it shows a decrypted text.
  static QString NulPasteMessage(int characters);

  explicit MemoEdit(QWidget* parent = nullptr);

  // The whole text as Copy hands it on: as it came until edited, then each
  // line break as LF.
  QString Text() const;
  // The whole text as the codec takes it: as it came until edited, then each
  // line break as CR LF; in a buffer that wipes itself.
  SecretText CodecText() const;
  // True while the memo holds a text as it came, not edited since.
  bool KeepsTextAsItCame() const { return AsItCame() != nullptr; }
  // Replaces the whole text as one undoable edit, to be kept as it is, and
  // puts the caret at the start.
  void ReplaceText(QStringView text);
  // The same, taking the text's own buffer for a large text.
  void ReplaceText(SecretText text);
  // The same for a text of ASCII characters without spaces or line breaks (a
  // hex text), kept in 8 bits when large.
  void ReplaceAsciiText(std::string text);
  // The whole text as the codec takes it, shared with the memo when it holds
  // a text as it came (no copy), a new one otherwise. It never changes.
  std::shared_ptr<const LargeText> Snapshot() const;
  // Selects the whole text, large or not.
  void SelectWhole();
  // True while the memo shows a large text that has not been edited.
  bool HoldsLargeText() const { return fLarge != nullptr; }
  // Ctrl+Z and its reverse, as the keys and the context menu do them.
  void Undo();
  void Redo();
  // The view that shows a large text, and where typing goes in it; for the
  // memo's accessible text.
  LargeTextView* LargeView() const { return fView; }
  qsizetype LargeCaret() const;

  // True when the block continues the line of the block before it.
  static bool ContinuesLine(const QTextBlock& block);

 signals:
  // Words for the status line about what the memo did, or did not do.
  void Notice(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  friend class LargeTextSwap;

  std::shared_ptr<const LargeText> AsItCame() const;
  void ShowLarge(std::shared_ptr<const LargeText> text);
  void ReplaceWithLarge(std::shared_ptr<const LargeText> text);
  // Within an open edit block: leaves the large text, as an undo step.
  void LeaveLarge();
  // Within an open edit block: moves the large text into the document, with
  // the view's selection.
  void OpenLarge(QTextCursor& edit);
  void LargeKeyPress(QKeyEvent* event);
  void LargeClicked(QPoint point, Qt::KeyboardModifiers modifiers);
  void CopyLargeSelection() const;
  void ShareLargeSelection();
  void AnnounceLargeSelection();
  // The clipboard's text up to any U+0000, saying so when there is one.
  QString PastedText(QString text);

  // A document that holds only letters, digits and line breaks wraps anywhere.
  void SetSolid(bool solid);
  qsizetype BlockChars() const { return fSolid ? kSolidBlockChars : kBlockChars; }
  void ContentsChanged(int from, int removed, int added);

  // Between offsets in a text as it came and positions in the document that
  // shows it: each break between lines is one block separator there.
  int DocumentPosition(const LargeText& text, qsizetype offset) const;
  qsizetype TextOffset(const LargeText& text, int position) const;

  QString TextBetween(int from, int to, QStringView line_break) const;
  template <class Text>
  Text Extract(int from, int to, QStringView line_break) const;
  template <class Text>
  Text ExtractAll(QStringView line_break) const;

  MemoHistory fHistory;
  std::shared_ptr<const LargeText> fLarge;
  LargeTextView* fView = nullptr;
  bool fSolid = true;
};

// Inserts text at the cursor as MemoEdit keeps it: line breaks as blocks,
// lines longer than block_chars in continued blocks.
void InsertMemoText(QTextCursor& cursor, QStringView text, qsizetype block_chars = MemoEdit::kBlockChars);

// True when the text holds only ASCII letters, digits and line breaks.
bool IsSolidText(QStringView text);

}  // namespace velsor
