#pragma once
// The memo as assistive technology sees it: one editable, multi-line text
// named as the memo is. Its text is the document's while the memo edits one,
// and the large text's while it shows one, so a screen reader reads what is
// on screen whatever its size.

#include <QAccessibleWidget>
#include <memory>

namespace velsor {

class MemoEdit;
class LargeTextAccessible;

class MemoAccessible final : public QAccessibleWidget {
 public:
  explicit MemoAccessible(MemoEdit* memo);
  ~MemoAccessible() override;

  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // Tells assistive technology that the memo's whole text was replaced:
  // removed characters were there before, and the caret is where it is now.
  static void TextReplaced(MemoEdit& memo, qsizetype removed);

 private:
  class DocumentText;

  MemoEdit* Memo() const;

  std::unique_ptr<DocumentText> fDocument;
  std::unique_ptr<LargeTextAccessible> fLarge;
};

}  // namespace velsor
