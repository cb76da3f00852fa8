#include "window/memo_history.h"

#include <QAbstractUndoItem>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "window/large_text.h"

namespace velsor {

struct MemoHistory::Facts {
  std::shared_ptr<const LargeText> text;
  int opened_from = -1;
};

// Holds the facts while it is on the undo stack; undoing and redoing it
// changes nothing.
class MemoHistory::MarkItem final : public QAbstractUndoItem {
 public:
  explicit MarkItem(std::shared_ptr<const Facts> facts) : fFacts(std::move(facts)) {}
  void undo() override {}
  void redo() override {}

 private:
  std::shared_ptr<const Facts> fFacts;
};

MemoHistory::MemoHistory(QTextDocument& document) : fDocument(document) {
  // Emitted once a whole edit block is on the stack.
  fStepAdded = QObject::connect(&fDocument, &QTextDocument::undoCommandAdded, [this] { PlacePending(); });
}

MemoHistory::~MemoHistory() { QObject::disconnect(fStepAdded); }

int MemoHistory::Steps() const { return fDocument.availableUndoSteps(); }

void MemoHistory::Mark(std::shared_ptr<const LargeText> text, int opened_from) {
  auto facts = std::make_shared<Facts>();
  facts->text = std::move(text);
  facts->opened_from = opened_from;
  fPending = facts;
  fDocument.appendUndoItem(new MarkItem(std::move(facts)));  // the document owns it
}

void MemoHistory::PlacePending() {
  if (!fPending) return;
  // Places whose marks are gone name nothing any more.
  std::erase_if(fPlaces, [](const Place& place) { return place.facts.expired(); });
  fPlaces.push_back({Steps(), fPending});
  fPending.reset();
}

const MemoHistory::Facts* MemoHistory::At(int steps) const {
  for (const Place& place : fPlaces) {
    if (place.steps != steps) continue;
    if (const std::shared_ptr<const Facts> facts = place.facts.lock()) return facts.get();  // the stack holds it
  }
  return nullptr;
}

std::shared_ptr<const LargeText> MemoHistory::ExactText() const {
  const Facts* facts = At(Steps());
  return facts ? facts->text : nullptr;
}

void MemoHistory::Undo(QTextCursor& cursor) {
  const Facts* facts = At(Steps());
  const bool opening = facts != nullptr && facts->opened_from >= 0;
  fDocument.undo(&cursor);
  if (opening) fDocument.undo(&cursor);
}

void MemoHistory::Redo(QTextCursor& cursor) {
  fDocument.redo(&cursor);
  // The step after this place may be one that only opened its large text.
  const int here = Steps();
  for (const Place& place : fPlaces) {
    const std::shared_ptr<const Facts> facts = place.facts.lock();
    if (facts && facts->opened_from == here && fDocument.availableRedoSteps() > 0) {
      fDocument.redo(&cursor);
      return;
    }
  }
}

}  // namespace velsor
