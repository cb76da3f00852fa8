#pragma once
// What the memo knows about places on its document's undo stack: that the
// text there is exactly a text that came whole (decrypted, pasted), code unit
// for code unit, and that the step to it only opened a large text. A place is
// named by the number of undo steps below it; what is known of it holds while
// the mark set there is on the stack (Qt deletes the marks of the steps that
// a new edit drops), so an undo back to a place brings its knowledge back.

#include <QObject>
#include <memory>
#include <vector>

class QTextCursor;
class QTextDocument;

namespace velsor {

class LargeText;

class MemoHistory {
 public:
  explicit MemoHistory(QTextDocument& document);
  ~MemoHistory();
  MemoHistory(const MemoHistory&) = delete;
  MemoHistory& operator=(const MemoHistory&) = delete;

  // Within an edit block, as its last change: the text is exactly `text`
  // when the block is done. opened_from, when not -1, is the place before
  // the block: the block only opened a large text, and undoing or redoing it
  // goes on to the step before or after.
  void Mark(std::shared_ptr<const LargeText> text, int opened_from = -1);

  // The text as it came, where the document is now; null once edited.
  std::shared_ptr<const LargeText> ExactText() const;

  // The document's undo and redo, a step that only opened a large text going
  // with the one before it; the cursor moves to the change, as Qt's own do.
  void Undo(QTextCursor& cursor);
  void Redo(QTextCursor& cursor);

 private:
  struct Facts;
  struct Place {
    int steps;
    std::weak_ptr<const Facts> facts;
  };
  class MarkItem;

  int Steps() const;
  const Facts* At(int steps) const;
  void PlacePending();

  QTextDocument& fDocument;
  QMetaObject::Connection fStepAdded;
  std::vector<Place> fPlaces;
  std::shared_ptr<const Facts> fPending;  // marked in a block not yet done
};

}  // namespace velsor
