#include "window/passphrase_box.h"

#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QStyle>
#include <QToolButton>

#include "window/themed_icon.h"

namespace velsor {

PassphraseBox::PassphraseBox(QWidget* parent) : QLineEdit(parent), fEye(new QToolButton(this)) {
  setEchoMode(QLineEdit::Password);
  setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));  // "*"
  fEye->setObjectName(QStringLiteral("btnShowPassphrase"));
  fEye->setCheckable(true);
  fEye->setAutoRaise(true);
  fEye->setCursor(Qt::ArrowCursor);
  // Tab reaches it; a click leaves the focus in the box.
  fEye->setFocusPolicy(Qt::TabFocus);
  fEye->setIconSize(QSize(16, 16));
  fEye->installEventFilter(this);
  connect(fEye, &QToolButton::toggled, this, [this](bool shown) {
    setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    UpdateEye();
  });
  UpdateEye();
}

bool PassphraseBox::IsShown() const { return fEye->isChecked(); }

void PassphraseBox::SetShown(bool shown) { fEye->setChecked(shown); }

void PassphraseBox::SetToggleKeys(const QKeySequence& keys) {
  fToggleKeys = keys;
  UpdateEye();
}

void PassphraseBox::UpdateEye() {
  const bool shown = IsShown();
  fEye->setIcon(ThemedIcon(shown ? "eye-off" : "eye"));
  // A check box to assistive technology: its name stays, its checked state
  // says whether the passphrase shows. The tooltip names what a press does.
  const QString name = tr("Show passphrase");
  fEye->setText(name);
  fEye->setAccessibleName(name);
  const QString does = shown ? tr("Hide passphrase") : name;
  const QString keys = fToggleKeys.toString(QKeySequence::NativeText);
  fEye->setToolTip(keys.isEmpty() ? does : tr("%1 (%2)").arg(does, keys));
}

// Space and Enter toggle the focused eye, Tab moves on; other keys stop
// there rather than reach the box around it, which would take them as typing.
bool PassphraseBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched != fEye || event->type() != QEvent::KeyPress) return QLineEdit::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Space) return false;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) fEye->toggle();
  event->accept();
  return true;
}

// The eye fills the box's height inside its frame; the text stops before it.
void PassphraseBox::PlaceEye() {
  const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  const int side = std::max(height() - 2 * frame, 1);
  fEye->setGeometry(width() - frame - side, frame, side, side);
  setTextMargins(0, 0, side, 0);
}

void PassphraseBox::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  PlaceEye();
}

void PassphraseBox::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) UpdateEye();
  if (event->type() == QEvent::StyleChange) PlaceEye();
}

}  // namespace velsor
