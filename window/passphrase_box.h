#pragma once
// The passphrase box: a line edit that shows stars for what is typed, with an
// eye inside at its right edge that shows and hides the passphrase. The eye is
// a toggle of its own, reachable with Tab, named "Show passphrase" and checked
// while the passphrase shows, so keyboard and screen-reader users have it too.

#include <QKeySequence>
#include <QLineEdit>

class QToolButton;

namespace velsor {

class PassphraseBox final : public QLineEdit {
  Q_OBJECT

 public:
  explicit PassphraseBox(QWidget* parent = nullptr);

  bool IsShown() const;
  void SetShown(bool shown);
  void ToggleShown() { SetShown(!IsShown()); }
  // The keys that toggle the eye from anywhere in the window; its tooltip names them.
  void SetToggleKeys(const QKeySequence& keys);
  QToolButton* Eye() const { return fEye; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void UpdateEye();
  void PlaceEye();

  QToolButton* fEye = nullptr;
  QKeySequence fToggleKeys;
};

}  // namespace velsor
