/*
 * Makes the status line readable by assistive technology. A widgetless child object stands for a
 * notification inside the line. Accessible builds the interfaces for the line and for that object
 * from their class names: the line reports the object as its only child, and the object reports
 * the line as its parent. Show changes the label's text. When accessibility is active, it then
 * sends a text change for the line and hides, renames and shows the notification, so each new text
 * is announced as it appears.
 */
#include "window/status_line.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>

namespace velsor {

namespace {

// Stands for the notification inside the status line; it has no widget of
// its own and shows where the line shows.
class StatusAnnouncement final : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
};

// Relies on the announcement having the StatusLine as its parent, which the constructor sets.
StatusLine* LineOf(const QObject* announcement) { return static_cast<StatusLine*>(announcement->parent()); }

class StatusLineAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit StatusLineAccessible(StatusLine* line) : QAccessibleWidget(line, QAccessible::StatusBar) {}

  QString text(QAccessible::Text t) const override {
    // Falls back to a translated "Status" only while no accessible name is set on the widget.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return StatusLine::tr("Status");
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return 1; }
  // The only child, at index 0, is the notification's interface; any other index has none.
  QAccessibleInterface* child(int index) const override {
    if (index != 0) return nullptr;
    return QAccessible::queryAccessibleInterface(static_cast<StatusLine*>(widget())->Announcement());
  }
  int indexOfChild(const QAccessibleInterface* child) const override { return child == this->child(0) ? 0 : -1; }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // Exposing the text interface lets the line's text be read at any time, beside its status bar
    // role.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The line's text, read only.
  QString Shown() const { return static_cast<StatusLine*>(widget())->text(); }
  // The text is read only: there is no selection, the cursor stays at 0, and requests to change
  // either are ignored.
  void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override {
    // A reversed range gives an empty text. For "Copied", text(2, 10) gives "pied" and text(4, 2)
    // gives "".
    return Shown().mid(startOffset, std::max(endOffset - startOffset, 0));
  }
  int characterCount() const override { return static_cast<int>(Shown().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  // One attribute run spans the whole text and carries no attributes.
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }
};

class AnnouncementAccessible final : public QAccessibleObject {
 public:
  explicit AnnouncementAccessible(StatusAnnouncement* announcement) : QAccessibleObject(announcement) {}

  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(LineOf(object())); }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? LineOf(object())->text() : QString();
  }
  QAccessible::State state() const override {
    const StatusLine* line = LineOf(object());
    QAccessible::State state;
    // Hidden to assistive technology while the line is hidden or shows nothing.
    state.invisible = !line->isVisible() || line->text().isEmpty();
    state.readOnly = true;
    return state;
  }
  QRect rect() const override {
    const StatusLine* line = LineOf(object());
    // Takes the line's place on screen, having no widget of its own.
    return QRect(line->mapToGlobal(QPoint(0, 0)), line->size());
  }
};

}  // namespace

// The line is the announcement's parent, so it deletes the announcement with itself, and LineOf
// can find the line from it.
StatusLine::StatusLine(QWidget* parent) : QLabel(parent), fAnnouncement(new StatusAnnouncement(this)) {
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void StatusLine::Show(const QString& text) {
  // The old text goes into the text update event, so readers can tell what changed.
  const QString before = this->text();
  setText(text);
  setToolTip(text);
  // Events are built and sent only while assistive technology is active.
  if (!QAccessible::isActive()) return;
  QAccessibleTextUpdateEvent changed(this, 0, before, text);
  QAccessible::updateAccessibility(&changed);
  // The notification disappears and appears again with the new words.
  QAccessibleEvent hidden(fAnnouncement, QAccessible::ObjectHide);
  QAccessible::updateAccessibility(&hidden);
  QAccessibleEvent named(fAnnouncement, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  QAccessibleEvent shown(fAnnouncement, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

QAccessibleInterface* StatusLine::Accessible(const QString& class_name, QObject* object) {
  // Picks the interface by the class name from each meta object and returns null for any other
  // class.
  if (class_name == QLatin1String(staticMetaObject.className()))
    return new StatusLineAccessible(static_cast<StatusLine*>(object));
  if (class_name == QLatin1String(StatusAnnouncement::staticMetaObject.className()))
    return new AnnouncementAccessible(static_cast<StatusAnnouncement*>(object));
  return nullptr;
}

}  // namespace velsor

#include "status_line.moc"
