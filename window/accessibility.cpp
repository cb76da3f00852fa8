/*
 * Installs, once per application, an accessibility factory and an update handler. The factory
 * gives the memo its own accessible object and passes every other class to the status line. The
 * handler rewrites text events from any line edit whose echo mode isn't Normal. The changed text
 * becomes as many stars as it had UTF-16 units, with its position and cursor kept. The event then
 * goes to the handler installed before this one, or to the platform when there was none.
 */
#include "window/accessibility.h"

#include <QAccessible>
#include <QLineEdit>

#include "window/memo_accessible.h"
#include "window/memo_edit.h"
#include "window/status_line.h"

namespace velsor {

namespace {

QAccessibleInterface* CreateAccessible(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String(MemoEdit::staticMetaObject.className()))
    return new MemoAccessible(static_cast<MemoEdit*>(object));
  return StatusLine::Accessible(class_name, object);
}

// The handler that MaskHiddenText replaced; null when none was installed.
QAccessible::UpdateHandler gNextHandler = nullptr;
void MaskHiddenText(QAccessibleEvent* event);

void Forward(QAccessibleEvent* event) {
  if (gNextHandler != nullptr) {
    gNextHandler(event);
    return;
  }
  // Without another handler the event goes to the platform, as it would
  // without this one.
  QAccessible::installUpdateHandler(nullptr);
  // updateAccessibility hands an event to whatever handler is installed, so this one is lifted for
  // just this call; left in place, it would be given its own event again.
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(MaskHiddenText);
}

QString Masked(const QString& text) { return QString(text.size(), u'*'); }

// A line edit that shows stars (a passphrase) tells assistive technology how
// many characters changed, never which: Qt's line edit would put the typed
// characters themselves in the event.
void MaskHiddenText(QAccessibleEvent* event) {
  const auto* edit = qobject_cast<const QLineEdit*>(event->object());
  // Only hidden-echo line edits change; every other object's event passes untouched.
  if (edit == nullptr || edit->echoMode() == QLineEdit::Normal) return Forward(event);
  switch (event->type()) {
    case QAccessible::TextInserted: {
      const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
      QAccessibleTextInsertEvent masked(event->object(), inserted->changePosition(), Masked(inserted->textInserted()));
      masked.setCursorPosition(inserted->cursorPosition());
      return Forward(&masked);
    }
    case QAccessible::TextRemoved: {
      const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
      QAccessibleTextRemoveEvent masked(event->object(), removed->changePosition(), Masked(removed->textRemoved()));
      masked.setCursorPosition(removed->cursorPosition());
      return Forward(&masked);
    }
    case QAccessible::TextUpdated: {
      const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
      QAccessibleTextUpdateEvent masked(event->object(), updated->changePosition(), Masked(updated->textRemoved()),
                                        Masked(updated->textInserted()));
      masked.setCursorPosition(updated->cursorPosition());
      return Forward(&masked);
    }
    default: return Forward(event);
  }
}

}  // namespace

void InstallAccessibility() {
  // The static runs the lambda once, so a second call can't record MaskHiddenText as its own next
  // handler.
  static const bool installed = [] {
    QAccessible::installFactory(CreateAccessible);
    gNextHandler = QAccessible::installUpdateHandler(MaskHiddenText);
    return true;
  }();
  (void)installed;
}

}  // namespace velsor
