/*
 * Builds icons that hold a light and a dark version of an image. On every paint, pixmap, size or
 * sizes request, the icon forwards to the version that suits the application's current palette, so
 * the choice is made again at each request rather than once.
 */
#include "window/themed_icon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>

namespace velsor {

namespace {

class ThemedIconEngine final : public QIconEngine {
 public:
  ThemedIconEngine(const QIcon& light, const QIcon& dark) : fLight(light), fDark(dark) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Current().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  // QIcon asks for the size in device pixels.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Current().pixmap(size, 1.0, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Current().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Current().availableSizes(mode, state);
  }
  QIconEngine* clone() const override { return new ThemedIconEngine(fLight, fDark); }  // QIcon owns it
  QString key() const override { return QStringLiteral("velsor-themed"); }

 private:
  // Dark when the window's lightness is below the text's; equal lightness counts as light.
  const QIcon& Current() const { return IsDarkPalette(QGuiApplication::palette()) ? fDark : fLight; }

  QIcon fLight;
  QIcon fDark;
};

}  // namespace

bool IsDarkPalette(const QPalette& palette) {
  // For a window of lightness 30 and text of 220 this is true; for 240 and 20 it is false.
  return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QIcon ThemedIcon(const char* name) {
  // For "padlock-closed" the files are :/icons/padlock-closed.svg and
  // :/icons/dark/padlock-closed.svg.
  const QString file = QString::fromLatin1(name) + QStringLiteral(".svg");
  return QIcon(new ThemedIconEngine(QIcon(QStringLiteral(":/icons/") + file),
                                    QIcon(QStringLiteral(":/icons/dark/") + file)));  // QIcon owns the engine
}

}  // namespace velsor
