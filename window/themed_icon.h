#pragma once
// The window's images follow the palette: each comes as an SVG for a light
// palette (icons/<name>.svg) and one for a dark palette (icons/dark/<name>.svg),
// and the icon draws the one that suits the application's palette when it is
// drawn, so a change of theme shows at the next repaint. Drawn from SVG at
// the screen's pixel density, they stay crisp at any scale.

#include <QIcon>
#include <QPalette>

namespace velsor {

// True when the palette draws light text on a dark window.
bool IsDarkPalette(const QPalette& palette);

// The icon of the named image, e.g. "padlock-closed".
QIcon ThemedIcon(const char* name);

}  // namespace velsor
