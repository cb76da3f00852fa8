#include "window/memo_edit.h"

#include <QAbstractUndoItem>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <climits>

#include "window/large_text.h"
#include "window/large_text_view.h"
#include "window/memo_accessible.h"
#include "window/memo_text.h"

namespace velsor {

namespace {

constexpr int kContinuesLine = QTextFormat::UserProperty + 1;

// The document keeps its own copy; the piece made here is wiped.
void InsertPiece(QTextCursor& cursor, QStringView piece) {
  QString text = piece.toString();
  cursor.insertText(text);
  WipeOwnedText(text);
}

// The line breaks that Qt's document keeps as block separators; U+2028 stays
// inside its block.
bool IsBreak(QChar c) { return c != QChar::LineSeparator && IsLineBreak(c.unicode()); }

QTextBlockFormat LineFormat(const QTextBlockFormat& from, bool continues) {
  QTextBlockFormat format = from;
  if (continues)
    format.setProperty(kContinuesLine, true);
  else
    format.clearProperty(kContinuesLine);
  return format;
}

// Inserts one line without breaks, block_chars at a time; a surrogate pair
// stays in one block.
void InsertLine(QTextCursor& cursor, QStringView line, const QTextBlockFormat& continued, qsizetype block_chars) {
  qsizetype at = 0;
  bool first = true;
  do {
    qsizetype length = std::min(block_chars, line.size() - at);
    if (at + length < line.size() && line[at + length - 1].isHighSurrogate()) --length;
    if (!first) cursor.insertBlock(continued);
    InsertPiece(cursor, line.sliced(at, length));
    at += length;
    first = false;
  } while (at < line.size());
}

}  // namespace

bool IsSolidText(QStringView text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || IsLineBreak(u);
  });
}

void InsertMemoText(QTextCursor& cursor, QStringView text, qsizetype block_chars) {
  const QTextBlockFormat own_line = LineFormat(cursor.blockFormat(), false);
  const QTextBlockFormat continued = LineFormat(own_line, true);
  const qsizetype n = text.size();
  qsizetype pos = 0;
  bool first = true;
  while (true) {
    qsizetype end = pos;
    while (end < n && !IsBreak(text[end])) ++end;
    if (!first) cursor.insertBlock(own_line);
    if (!first && end - pos <= block_chars) {
      // A run of short lines goes in at once: the blocks it makes take the
      // current block's format, which starts its own line here.
      qsizetype run_end = end;
      while (run_end < n) {
        qsizetype next = run_end + ((text[run_end] == u'\r' && run_end + 1 < n && text[run_end + 1] == u'\n') ? 2 : 1);
        qsizetype next_end = next;
        while (next_end < n && !IsBreak(text[next_end])) ++next_end;
        if (next_end - next > block_chars) break;
        run_end = next_end;
      }
      InsertPiece(cursor, text.sliced(pos, run_end - pos));
      end = run_end;
    } else {
      InsertLine(cursor, text.sliced(pos, end - pos), continued, block_chars);
    }
    first = false;
    if (end >= n) break;
    pos = end + ((text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n') ? 2 : 1);
  }
}

// Switching the memo from one large text (or none: the document's text) to
// another, as a step on the document's undo stack.
class LargeTextSwap final : public QAbstractUndoItem {
 public:
  LargeTextSwap(MemoEdit& memo, std::shared_ptr<const LargeText> before, std::shared_ptr<const LargeText> after)
      : fMemo(memo), fBefore(std::move(before)), fAfter(std::move(after)) {}
  void undo() override { fMemo.ShowLarge(fBefore); }
  void redo() override { fMemo.ShowLarge(fAfter); }

 private:
  MemoEdit& fMemo;
  std::shared_ptr<const LargeText> fBefore;
  std::shared_ptr<const LargeText> fAfter;
};

MemoEdit::MemoEdit(QWidget* parent) : QPlainTextEdit(parent), fHistory(*document()), fView(new LargeTextView(this)) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAnywhere);  // nothing to wrap at words yet
  fView->setFrameStyle(frameStyle());
  fView->hide();
  connect(fView, &LargeTextView::Clicked, this, &MemoEdit::LargeClicked);
  connect(fView, &LargeTextView::Selected, this, &MemoEdit::ShareLargeSelection);
  connect(document(), &QTextDocument::contentsChange, this, &MemoEdit::ContentsChanged);
}

QString MemoEdit::LargeClickMessage() {
  return tr("This text is large: a click does not place the caret in it. Typing edits it at its start, or at its "
            "end after %1")
      .arg(QKeySequence(QKeySequence::MoveToEndOfDocument).toString(QKeySequence::NativeText));
}

QString MemoEdit::NulPasteMessage(int characters) {
  return tr("Pasted %n characters; the text holds U+0000 after them, and the rest is not pasted", nullptr, characters);
}

void MemoEdit::SetSolid(bool solid) {
  if (solid == fSolid) return;
  fSolid = solid;
  setWordWrapMode(solid ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// A character that is no letter, digit or line break ends the hex text's
// way of wrapping; a change of the whole text (a replacement, an undo, a
// redo) decides it again.
void MemoEdit::ContentsChanged(int from, int removed, int added) {
  (void)removed;
  const int size = document()->characterCount() - 1;
  const bool whole = from == 0 && added >= size;
  if (!whole && (!fSolid || added <= 0)) return;
  QTextCursor range(document());
  range.setPosition(std::min(from, size));
  range.setPosition(std::min(from + added, size), QTextCursor::KeepAnchor);
  QString text = range.selectedText();
  SetSolid(IsSolidText(text) && (fSolid || whole));
  WipeOwnedText(text);
}

std::shared_ptr<const LargeText> MemoEdit::AsItCame() const { return fLarge ? fLarge : fHistory.ExactText(); }

void MemoEdit::ShowLarge(std::shared_ptr<const LargeText> text) {
  const qsizetype removed = fLarge ? fLarge->Size() : document()->characterCount() - 1;
  fLarge = std::move(text);
  fView->SetText(fLarge);
  fView->setVisible(fLarge != nullptr);
  if (fLarge) fView->raise();
  MemoAccessible::TextReplaced(*this, removed);
}

void MemoEdit::LeaveLarge() {
  if (!fLarge) return;
  document()->appendUndoItem(new LargeTextSwap(*this, fLarge, nullptr));
  ShowLarge(nullptr);
}

void MemoEdit::OpenLarge(QTextCursor& edit) {
  const std::shared_ptr<const LargeText> text = fLarge;
  const qsizetype anchor = fView->Anchor();
  const qsizetype caret = fView->Caret();
  LeaveLarge();
  edit.select(QTextCursor::Document);
  edit.removeSelectedText();
  edit.setBlockFormat(LineFormat(edit.blockFormat(), false));
  const QString ascii = text->IsAscii() ? text->Text() : QString();
  const QStringView whole = text->IsAscii() ? QStringView(ascii) : QStringView(text->Wide().data(), text->Size());
  SetSolid(IsSolidText(whole));
  InsertMemoText(edit, whole, BlockChars());
  QTextCursor selection(document());
  selection.setPosition(DocumentPosition(*text, anchor));
  selection.setPosition(DocumentPosition(*text, caret), QTextCursor::KeepAnchor);
  setTextCursor(selection);
}

// A break between lines is one block separator in the document, one or two
// code units (CR LF) in the text; a block that continues a line has a
// separator the text lacks, and U+2028 stays a character of its block.
int MemoEdit::DocumentPosition(const LargeText& text, qsizetype offset) const {
  qsizetype consumed = 0;  // characters of the text before the block
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    const qsizetype chars = block.length() - 1;
    if (offset <= consumed + chars) return block.position() + static_cast<int>(offset - consumed);
    consumed += chars;
    if (!ContinuesLine(block.next())) consumed += std::max<qsizetype>(text.LineBreakLength(consumed), 1);
  }
  return document()->characterCount() - 1;
}

qsizetype MemoEdit::TextOffset(const LargeText& text, int position) const {
  qsizetype consumed = 0;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    if (position < block.position() + block.length()) return consumed + (position - block.position());
    consumed += block.length() - 1;
    if (!ContinuesLine(block.next())) consumed += std::max<qsizetype>(text.LineBreakLength(consumed), 1);
  }
  return text.Size();
}

// A click on a large text moves it into the document, with the caret on the
// character clicked, shown where it was clicked; it changes no text, so it
// makes no undo step of its own.
void MemoEdit::LargeClicked(QPoint point, Qt::KeyboardModifiers modifiers) {
  if (!fLarge) return;
  int line_top = 0;
  const qsizetype clicked = fView->OffsetAt(point, &line_top);
  if (clicked < 0) return;
  const bool extend = modifiers & Qt::ShiftModifier;
  const qsizetype anchor = extend ? fView->Anchor() : clicked;
  if (fLarge->Size() > kClickOpenChars || isReadOnly()) {
    // Shift+click selects; a plain click leaves the caret where it was.
    if (extend) {
      fView->SetSelection(anchor, clicked);
    } else {
      fView->SetSelection(fView->Caret(), fView->Caret());
      if (!isReadOnly()) emit Notice(LargeClickMessage());
    }
    return;
  }
  fView->SetSelection(anchor, clicked);
  const std::shared_ptr<const LargeText> text = fLarge;
  const int before = document()->availableUndoSteps();
  QTextCursor edit(document());
  edit.beginEditBlock();
  OpenLarge(edit);
  fHistory.Mark(text, before);
  edit.endEditBlock();
  ensureCursorVisible();
  // The scroll bar steps by lines: a few steps bring the line to the top it
  // had in the large view.
  const int spacing = std::max(fontMetrics().lineSpacing(), 1);
  for (int i = 0; i < 4; ++i) {
    const int lines = qRound(static_cast<double>(cursorRect().top() - line_top) / spacing);
    if (lines == 0) break;
    QScrollBar* bar = verticalScrollBar();
    const int before_value = bar->value();
    bar->setValue(before_value + lines);
    if (bar->value() == before_value) break;
  }
}

void MemoEdit::Undo() {
  if (isReadOnly()) return;
  QTextCursor cursor = textCursor();
  fHistory.Undo(cursor);
  setTextCursor(cursor);
}

void MemoEdit::Redo() {
  if (isReadOnly()) return;
  QTextCursor cursor = textCursor();
  fHistory.Redo(cursor);
  setTextCursor(cursor);
}

void MemoEdit::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  fView->setGeometry(rect());
}

bool MemoEdit::ContinuesLine(const QTextBlock& block) {
  return block.isValid() && block.blockFormat().boolProperty(kContinuesLine);
}

QString MemoEdit::Text() const {
  const std::shared_ptr<const LargeText> as_it_came = AsItCame();
  return as_it_came ? as_it_came->Text() : ExtractAll<QString>(u"\n");
}

SecretText MemoEdit::CodecText() const {
  const std::shared_ptr<const LargeText> as_it_came = AsItCame();
  return as_it_came ? as_it_came->CodecText() : ExtractAll<SecretText>(u"\r\n");
}

std::shared_ptr<const LargeText> MemoEdit::Snapshot() const {
  std::shared_ptr<const LargeText> as_it_came = AsItCame();
  return as_it_came ? as_it_came : std::make_shared<const LargeText>(ExtractAll<SecretText>(u"\r\n"));
}

namespace {

void Append(QString& text, const char16_t* chars, qsizetype count) {
  text.append(reinterpret_cast<const QChar*>(chars), count);
}
void Append(SecretText& text, const char16_t* chars, qsizetype count) {
  text.append(chars, static_cast<std::size_t>(count));
}

}  // namespace

// The whole text, block by block: each block's characters are copied while
// they are still in the cache, and a block's edge needs no search.
template <class Text>
Text MemoEdit::ExtractAll(QStringView line_break) const {
  const QTextDocument* doc = document();
  const auto* breaks = reinterpret_cast<const char16_t*>(line_break.utf16());
  Text text;
  text.reserve(static_cast<std::size_t>(doc->characterCount() +
                                        doc->blockCount() * std::max<qsizetype>(line_break.size() - 1, 0)));
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    if (block != doc->begin() && !ContinuesLine(block)) Append(text, breaks, line_break.size());
    QString piece = block.text();
    const auto* chars = reinterpret_cast<const char16_t*>(piece.utf16());
    qsizetype run = 0;
    for (qsizetype i = 0; i < piece.size(); ++i) {
      if (chars[i] != QChar::LineSeparator) continue;  // Shift+Enter: a break inside the block
      Append(text, chars + run, i - run);
      Append(text, breaks, line_break.size());
      run = i + 1;
    }
    Append(text, chars + run, piece.size() - run);
    WipeOwnedText(piece);  // this function's own copy of the characters
  }
  return text;
}

QString MemoEdit::TextBetween(int from, int to, QStringView line_break) const {
  return Extract<QString>(from, to, line_break);
}

// The characters from one document position to another: each block
// separator becomes line_break, or nothing before a block that continues the
// line; a line separator (Shift+Enter) is a line break too.
template <class Text>
Text MemoEdit::Extract(int from, int to, QStringView line_break) const {
  QTextCursor range(document());
  range.setPosition(from);
  range.setPosition(to, QTextCursor::KeepAnchor);
  // Not toPlainText: it turns a no-break space into a space.
  QString raw = range.selectedText();
  const char16_t* in = reinterpret_cast<const char16_t*>(raw.utf16());
  const qsizetype size = raw.size();
  const auto is_break = [](char16_t c) { return c == 0x2029 || c == 0x2028; };
  const qsizetype breaks = std::count_if(in, in + size, is_break);

  Text text;
  text.resize(static_cast<std::size_t>(size + breaks * std::max<qsizetype>(line_break.size() - 1, 0)));
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
  char16_t* const start = out;
  QTextBlock block = document()->findBlock(from);
  qsizetype run = 0;  // start of the characters not yet copied
  for (qsizetype i = 0; i < size; ++i) {
    if (!is_break(in[i])) continue;
    out = std::copy(in + run, in + i, out);
    run = i + 1;
    bool write_break = true;
    if (in[i] == 0x2029) {
      block = block.next();
      write_break = !ContinuesLine(block);
    }
    if (write_break) out = std::copy(line_break.utf16(), line_break.utf16() + line_break.size(), out);
  }
  out = std::copy(in + run, in + size, out);
  text.resize(static_cast<std::size_t>(out - start));
  WipeOwnedText(raw);  // this function's own copy of the characters
  return text;
}

void MemoEdit::ReplaceText(QStringView text) {
  if (text.size() >= kLargeChars) {
    ReplaceText(SecretText(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
    return;
  }
  auto as_it_came = std::make_shared<const LargeText>(
      SecretText(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
  QTextCursor cursor(document());
  cursor.beginEditBlock();
  LeaveLarge();
  cursor.select(QTextCursor::Document);
  cursor.removeSelectedText();
  cursor.setBlockFormat(LineFormat(cursor.blockFormat(), false));
  SetSolid(IsSolidText(text));
  InsertMemoText(cursor, text, BlockChars());
  fHistory.Mark(std::move(as_it_came));
  cursor.endEditBlock();
  cursor.movePosition(QTextCursor::Start);
  setTextCursor(cursor);
}

void MemoEdit::ReplaceText(SecretText text) {
  if (static_cast<qsizetype>(text.size()) < kLargeChars) {
    ReplaceText(QStringView(text.data(), static_cast<qsizetype>(text.size())));
    return;
  }
  ReplaceWithLarge(std::make_shared<const LargeText>(std::move(text)));
}

void MemoEdit::ReplaceAsciiText(std::string text) {
  if (static_cast<qsizetype>(text.size()) < kLargeChars) {
    ReplaceText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    return;
  }
  ReplaceWithLarge(std::make_shared<const LargeText>(std::move(text)));
}

void MemoEdit::ReplaceWithLarge(std::shared_ptr<const LargeText> text) {
  QTextCursor edit(document());
  edit.beginEditBlock();
  document()->appendUndoItem(new LargeTextSwap(*this, fLarge, text));
  edit.endEditBlock();
  ShowLarge(std::move(text));
}

void MemoEdit::SelectWhole() {
  if (!fLarge) return selectAll();
  fView->SelectAll();  // the document underneath keeps the text before, unselected
  ShareLargeSelection();
}

qsizetype MemoEdit::LargeCaret() const { return fView->Caret(); }

// Screen readers hear where the caret went, and what is selected.
void MemoEdit::AnnounceLargeSelection() {
  if (!fLarge || !QAccessible::isActive()) return;
  if (fView->HasSelection()) {
    QAccessibleTextSelectionEvent selected(this, static_cast<int>(fView->SelectionStart()),
                                           static_cast<int>(fView->SelectionEnd()));
    QAccessible::updateAccessibility(&selected);
  }
  QAccessibleTextCursorEvent caret(this, static_cast<int>(fView->Caret()));
  QAccessible::updateAccessibility(&caret);
}

// As Qt's editors do with theirs: the view's selection goes to the primary
// selection, on desktops that have one; screen readers hear of it.
void MemoEdit::ShareLargeSelection() {
  AnnounceLargeSelection();
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!fLarge || !fView->HasSelection() || !clipboard->supportsSelection()) return;
  auto* data = new QMimeData;
  data->setText(fLarge->Slice(fView->SelectionStart(), fView->SelectionEnd()));
  clipboard->setMimeData(data, QClipboard::Selection);
}

void MemoEdit::CopyLargeSelection() const {
  auto* data = new QMimeData;
  data->setText(fLarge->Slice(fView->SelectionStart(), fView->SelectionEnd()));
  QGuiApplication::clipboard()->setMimeData(data);
}

QString MemoEdit::PastedText(QString text) {
  const auto kept = static_cast<qsizetype>(
      LengthBeforeNul(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size())));
  if (kept < text.size()) {
    text.truncate(kept);
    emit Notice(NulPasteMessage(static_cast<int>(std::min<qsizetype>(CountCharacters(QStringView(text)), INT_MAX))));
  }
  return text;
}

// Keys on a large text: scrolling, selecting all, copying and undoing act on
// it as it is; a key that edits moves it into the document first, with the
// view's selection, which the edit then replaces.
void MemoEdit::LargeKeyPress(QKeyEvent* event) {
  const bool editable = !isReadOnly();
  if (event == QKeySequence::Undo) return Undo();
  if (event == QKeySequence::Redo) return Redo();
  if (event == QKeySequence::SelectAll) return SelectWhole();
  if (event == QKeySequence::Copy) {
    if (fView->HasSelection()) CopyLargeSelection();
    return;
  }
  if (event == QKeySequence::Cut) {
    if (!editable || !fView->HasSelection()) return;
    CopyLargeSelection();
    if (fView->SelectedAll()) return ReplaceText(QStringView());
    QTextCursor edit(document());
    edit.beginEditBlock();  // the move and the cut are one undo step
    OpenLarge(edit);
    QTextCursor selection = textCursor();
    selection.removeSelectedText();
    setTextCursor(selection);
    edit.endEditBlock();
    ensureCursorVisible();
    return;
  }
  if (event == QKeySequence::Paste && fView->SelectedAll() && editable) {
    return ReplaceText(PastedText(QGuiApplication::clipboard()->text()));
  }
  const struct {
    QKeySequence::StandardKey key;
    void (*scroll)(LargeTextView&);
  } moves[] = {
      {QKeySequence::MoveToNextLine, [](LargeTextView& v) { v.ScrollLines(1); }},
      {QKeySequence::MoveToPreviousLine, [](LargeTextView& v) { v.ScrollLines(-1); }},
      {QKeySequence::MoveToNextPage, [](LargeTextView& v) { v.ScrollPages(1); }},
      {QKeySequence::MoveToPreviousPage, [](LargeTextView& v) { v.ScrollPages(-1); }},
      {QKeySequence::MoveToStartOfDocument, [](LargeTextView& v) { v.ScrollToStart(); }},
      {QKeySequence::MoveToEndOfDocument, [](LargeTextView& v) { v.ScrollToEnd(); }},
  };
  for (const auto& move : moves) {
    if (event != move.key) continue;
    // The caret goes where these keys would take it in a small text.
    qsizetype caret = fView->Caret();
    if (event == QKeySequence::MoveToStartOfDocument) caret = 0;
    if (event == QKeySequence::MoveToEndOfDocument) caret = fLarge->Size();
    fView->SetSelection(caret, caret);
    move.scroll(*fView);
    AnnounceLargeSelection();
    return;
  }
  const int key = event->key();
  const bool edits = key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Return ||
                     key == Qt::Key_Enter || event == QKeySequence::Paste ||
                     (!event->text().isEmpty() && event->text().front().isPrint());
  if (!editable || !edits) return;
  QTextCursor edit(document());
  edit.beginEditBlock();  // the move and the edit are one undo step
  OpenLarge(edit);
  keyPressEvent(event);
  edit.endEditBlock();
  ensureCursorVisible();
}

void MemoEdit::keyPressEvent(QKeyEvent* event) {
  if (fLarge) return LargeKeyPress(event);
  if (event == QKeySequence::Undo) return Undo();
  if (event == QKeySequence::Redo) return Redo();
  QTextCursor cursor = textCursor();
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  const int key = event->key();
  if (plain && !isReadOnly()) {
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
        ContinuesLine(document()->findBlock(cursor.selectionStart()))) {
      // The new block starts a line of its own, not a continuation.
      cursor.insertBlock(LineFormat(cursor.blockFormat(), false));
      setTextCursor(cursor);
      ensureCursorVisible();
      return;
    }
    if (!cursor.hasSelection()) {
      // Across a continuation mark, Backspace and Delete remove the
      // character beyond it, as they would in an unbroken line.
      const QTextBlock block = cursor.block();
      if (key == Qt::Key_Backspace && cursor.atBlockStart() && ContinuesLine(block) && block.previous().length() > 1) {
        cursor.setPosition(block.position() - 1);
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        return;
      }
      if (key == Qt::Key_Delete && cursor.atBlockEnd() && ContinuesLine(block.next()) && block.next().length() > 1) {
        cursor.setPosition(block.next().position());
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        return;
      }
    }
  }
  QPlainTextEdit::keyPressEvent(event);
}

// Qt's menu, its Undo and Redo as the keys do them, and on a large text its
// Copy, Cut, Paste, Delete and Select All acting on what the view shows.
void MemoEdit::contextMenuEvent(QContextMenuEvent* event) {
  std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
  const auto reroute = [&menu](const char* name, auto&& action) {
    if (auto* item = menu->findChild<QAction*>(QString::fromLatin1(name))) {
      item->disconnect();
      connect(item, &QAction::triggered, item, action);
      return item;
    }
    return static_cast<QAction*>(nullptr);
  };
  reroute("edit-undo", [this] { Undo(); });
  reroute("edit-redo", [this] { Redo(); });
  if (fLarge) {
    const auto key = [this](QKeySequence::StandardKey standard) {
      return [this, standard] {
        const QKeyCombination keys = QKeySequence(standard)[0];
        QKeyEvent press(QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
        if (fLarge) LargeKeyPress(&press);
      };
    };
    const bool editable = !isReadOnly();
    for (const auto& [name, standard, enabled] :
         {std::tuple{"edit-copy", QKeySequence::Copy, fView->HasSelection()},
          std::tuple{"edit-cut", QKeySequence::Cut, editable && fView->HasSelection()},
          std::tuple{"edit-paste", QKeySequence::Paste, editable},
          std::tuple{"edit-delete", QKeySequence::Delete, editable && fView->HasSelection()},
          std::tuple{"select-all", QKeySequence::SelectAll, true}}) {
      if (QAction* item = reroute(name, key(standard))) item->setEnabled(enabled);
    }
  }
  menu->exec(event->globalPos());
}

QMimeData* MemoEdit::createMimeDataFromSelection() const {
  const QTextCursor cursor = textCursor();
  auto* data = new QMimeData;
  // A text as it came gives back its own units; an edited one LF breaks.
  if (const std::shared_ptr<const LargeText> as_it_came = fHistory.ExactText())
    data->setText(as_it_came->Slice(TextOffset(*as_it_came, cursor.selectionStart()),
                                    TextOffset(*as_it_came, cursor.selectionEnd())));
  else
    data->setText(TextBetween(cursor.selectionStart(), cursor.selectionEnd(), u"\n"));
  return data;
}

void MemoEdit::insertFromMimeData(const QMimeData* source) {
  if (isReadOnly() || source == nullptr || !source->hasText()) return;
  if (fLarge) {
    QTextCursor edit(document());
    edit.beginEditBlock();  // the move and the paste are one undo step
    OpenLarge(edit);
    insertFromMimeData(source);
    edit.endEditBlock();
    return;
  }
  const QString pasted = PastedText(source->text());
  const QTextCursor at = textCursor();
  const bool whole = at.selectionStart() == 0 && at.selectionEnd() == document()->characterCount() - 1;
  if (pasted.size() >= kLargeChars) {
    // The text with the paste in it becomes a large text in one step.
    SecretText all = Extract<SecretText>(0, at.selectionStart(), u"\r\n");
    all.append(reinterpret_cast<const char16_t*>(pasted.utf16()), static_cast<std::size_t>(pasted.size()));
    all.append(Extract<SecretText>(at.selectionEnd(), document()->characterCount() - 1, u"\r\n").view());
    ReplaceText(std::move(all));
    return;
  }
  // A hex text pasted into a hex text, or over the whole memo, stays one.
  if (whole || fSolid) SetSolid(IsSolidText(pasted));
  QTextCursor cursor = textCursor();
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  InsertMemoText(cursor, pasted, BlockChars());
  cursor.endEditBlock();
  setTextCursor(cursor);
  ensureCursorVisible();
}

}  // namespace velsor
