#pragma once
// The status line: what the last click did, in two lines at most, with the
// whole text in its tooltip. Each text it shows is announced to assistive
// technology: the line is a status bar whose text can be read at any time,
// and it holds a notification that appears with every new text, which screen
// readers (Orca among them) speak as it appears.

#include <QLabel>

class QAccessibleInterface;

namespace velsor {

class StatusLine final : public QLabel {
  Q_OBJECT

 public:
  explicit StatusLine(QWidget* parent = nullptr);

  // Shows text and announces it, also when it is the text shown already: the
  // same words may answer a second click.
  void Show(const QString& text);

  QObject* Announcement() const { return fAnnouncement; }

  // The accessible object of the status line, and of the notification it holds.
  static QAccessibleInterface* Accessible(const QString& class_name, QObject* object);

 private:
  QObject* fAnnouncement = nullptr;
};

}  // namespace velsor
