#include "window/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

namespace velsor {

namespace {

const QString kFolder = QStringLiteral(":/translations");
const QString kPrefix = QStringLiteral("velsor_");

QString LanguageOf(const QTranslator& translator) {
  return QFileInfo(translator.filePath()).completeBaseName().mid(kPrefix.size());
}

}  // namespace

QStringList TranslatedLanguages() {
  QStringList languages;
  for (const QString& file : QDir(kFolder).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
    const QString language = QFileInfo(file).completeBaseName().mid(kPrefix.size());
    if (language != QLatin1String("en")) languages.push_back(language);
  }
  return languages;
}

QString InstallTranslations(const QLocale& locale) {
  // Kept for the life of the program, as the application refers to them.
  static QTranslator own;
  static QTranslator qt;
  QCoreApplication::removeTranslator(&own);
  QCoreApplication::removeTranslator(&qt);
  // English loads like any language: its file holds the plural forms.
  bool found = own.load(locale, QStringLiteral("velsor"), QStringLiteral("_"), kFolder);
  // Portuguese other than Brazil's reads Brazil's better than English.
  if (!found && locale.language() == QLocale::Portuguese) found = own.load(kPrefix + QStringLiteral("pt_BR"), kFolder);
  if (!found) found = own.load(kPrefix + QStringLiteral("en"), kFolder);
  const QString language = found ? LanguageOf(own) : QStringLiteral("en");
  if (found) QCoreApplication::installTranslator(&own);
  if (language != QLatin1String("en") && qt.load(QStringLiteral("qtbase_") + language, kFolder))
    QCoreApplication::installTranslator(&qt);
  return language;
}

}  // namespace velsor
