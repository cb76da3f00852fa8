#pragma once
// The languages the window speaks. English is the source; the window's own
// translations and Qt's (the standard dialog buttons, the editors' menus)
// are embedded in the program for the other languages.

#include <QString>
#include <QStringList>

class QLocale;

namespace velsor {

// The languages besides English, as their translation files name them
// ("fr", "pt_BR", ...).
QStringList TranslatedLanguages();

// Installs the translations for the first language of the locale (in the
// order of its user-interface languages) that the window speaks, English
// when it speaks none of them, in place of any installed before. Returns the
// language installed, "en" for English.
QString InstallTranslations(const QLocale& locale);

}  // namespace velsor
