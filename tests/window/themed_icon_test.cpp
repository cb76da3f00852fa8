// The window's images follow the application's palette, light or dark, and
// are drawn from their SVG at the pixel density asked for.

#include "window/themed_icon.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

static void InitResources() { Q_INIT_RESOURCE(velsor); }

namespace velsor {
namespace {

QPalette DarkPalette() {
  QPalette dark = QGuiApplication::palette();
  dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::WindowText, QColor(0xE6, 0xE6, 0xE6));
  return dark;
}

TEST(ThemedIconTest, FollowsThePaletteAndDrawsAtThePixelDensityAskedFor) {
  InitResources();
  const QPalette light = QGuiApplication::palette();
  ASSERT_FALSE(IsDarkPalette(light));
  ASSERT_TRUE(IsDarkPalette(DarkPalette()));
  for (const char* name : {"padlock-closed", "padlock-open", "copy", "paste", "eye", "eye-off"}) {
    SCOPED_TRACE(name);
    const QIcon icon = ThemedIcon(name);
    const QIcon light_svg(QStringLiteral(":/icons/%1.svg").arg(QString::fromLatin1(name)));
    const QIcon dark_svg(QStringLiteral(":/icons/dark/%1.svg").arg(QString::fromLatin1(name)));
    ASSERT_FALSE(light_svg.pixmap(QSize(24, 24)).isNull());
    ASSERT_FALSE(dark_svg.pixmap(QSize(24, 24)).isNull());
    EXPECT_NE(light_svg.pixmap(QSize(24, 24)).toImage(), dark_svg.pixmap(QSize(24, 24)).toImage());
    for (const bool dark : {false, true}) {
      QGuiApplication::setPalette(dark ? DarkPalette() : light);
      for (const qreal scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        const QPixmap pixmap = icon.pixmap(QSize(24, 24), scale);
        // As many pixels as the screen has, drawn from the SVG at that size.
        EXPECT_EQ(pixmap.size(), QSize(24, 24) * scale);
        EXPECT_EQ(pixmap.devicePixelRatio(), scale);
        EXPECT_EQ(pixmap.toImage(), (dark ? dark_svg : light_svg).pixmap(QSize(24, 24), scale).toImage());
      }
    }
  }
  QGuiApplication::setPalette(light);
}

}  // namespace
}  // namespace velsor
