// The window in every language it speaks: each loads, the desktop's locale
// picks it, every caption fits its place, and every error of the message
// layer has its words. (tests/window/translations_test.py checks that the
// translation files are complete.)

#include "window/translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QToolButton>
#include <cmath>
#include <memory>

#include "message/message_error.h"
#include "window/error_text.h"
#include "window/main_window.h"

namespace velsor {
namespace {

const QString kCaption = QStringLiteral("Velsor    -    Encryption/Decryption utility");

class TranslationsTest : public ::testing::Test {
 protected:
  // The other suites read the window in English.
  void TearDown() override { InstallTranslations(QLocale(QLocale::English)); }

  std::unique_ptr<MainWindow> Open() {
    auto window = std::make_unique<MainWindow>();
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
  }
};

QString Translated(const char* context, const char* source) { return QCoreApplication::translate(context, source); }

TEST_F(TranslationsTest, EveryLanguageLoadsAndSpeaksInTheWindowAndInQtsDialogs) {
  const QStringList expected = {"de", "es", "fr", "it", "ja", "pt_BR", "ru", "zh_CN"};
  ASSERT_EQ(TranslatedLanguages(), expected);
  for (const QString& language : expected) {
    SCOPED_TRACE(language.toStdString());
    ASSERT_EQ(InstallTranslations(QLocale(language)), language);
    const auto window = Open();
    EXPECT_EQ(window->windowTitle(), kCaption);  // the same in every language
    const auto* encrypt = window->findChild<QAbstractButton*>(QStringLiteral("btnEncrypt"));
    EXPECT_NE(encrypt->text(), QStringLiteral("Encrypt"));
    EXPECT_EQ(encrypt->text(), Translated("velsor::MainWindow", "Encrypt"));
    // The algorithm names stay as they are.
    EXPECT_EQ(window->findChild<QComboBox*>(QStringLiteral("cbxCipher"))->currentText(), QStringLiteral("3DES"));
    if (language == QLatin1String("de")) {  // keys named as the desktop names them
      EXPECT_EQ(window->findChild<QAbstractButton*>(QStringLiteral("btnClose"))->toolTip(),
                QStringLiteral("Beenden (Strg+Q)"));
    }
    // Qt's own texts: the standard dialog buttons and the editors' menus.
    EXPECT_NE(Translated("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
    EXPECT_NE(Translated("QLineEdit", "&Paste"), QStringLiteral("&Paste"));
  }
}

TEST_F(TranslationsTest, TheLocalePicksItsLanguageAndEnglishHasItsPluralForms) {
  const struct {
    const char* locale;
    const char* language;
  } cases[] = {
      {"fr_CA", "fr"}, {"de_AT", "de"},    {"es_MX", "es"},
      {"it_CH", "it"}, {"pt_BR", "pt_BR"}, {"pt_PT", "pt_BR"},  // closer than English
      {"ru_RU", "ru"}, {"ja_JP", "ja"},    {"zh_CN", "zh_CN"},
      {"en_GB", "en"}, {"pl_PL", "en"},  // a language the window does not speak
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(InstallTranslations(QLocale(QString::fromLatin1(c.locale))), QString::fromLatin1(c.language));
  }
  InstallTranslations(QLocale(QLocale::English));
  EXPECT_EQ(MainWindow::tr("Pasted %n characters", nullptr, 1), QStringLiteral("Pasted 1 character"));
  EXPECT_EQ(MainWindow::tr("Pasted %n characters", nullptr, 2), QStringLiteral("Pasted 2 characters"));
  InstallTranslations(QLocale(QStringLiteral("ru")));
  EXPECT_EQ(MainWindow::tr("Pasted %n characters", nullptr, 21), QStringLiteral("Вставлен 21 символ"));
  EXPECT_EQ(MainWindow::tr("Pasted %n characters", nullptr, 3), QStringLiteral("Вставлено 3 символа"));
  EXPECT_EQ(MainWindow::tr("Pasted %n characters", nullptr, 11), QStringLiteral("Вставлено 11 символов"));
}

// The size of a text laid out on one line in a font, with the fallback fonts
// that draw the characters the font lacks (Japanese, Chinese).
QSize TextSize(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(100000);
  layout.endLayout();
  return {static_cast<int>(std::ceil(line.naturalTextWidth())), static_cast<int>(std::ceil(line.height()))};
}

// What a caption shows: without the mnemonic marks, or the text of a link.
QString Shown(const QString& text, Qt::TextFormat format) {
  if (format == Qt::RichText) return QTextDocumentFragment::fromHtml(text).toPlainText();
  QString shown = text;
  shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
  return shown;
}

// Every caption of the window as it is: each label's and button's text fits
// the control, each control lies inside its parent, and no label runs into
// another control.
void ExpectNothingClipped(QWidget& window) {
  const auto inside_parent = [](const QWidget* w) {
    return w->parentWidget() == nullptr || w->parentWidget()->rect().contains(w->geometry());
  };
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisible() || label->wordWrap()) continue;  // the status line wraps, its tooltip holds it whole
    const QString name = label->objectName() + QStringLiteral(": ") + label->text();
    SCOPED_TRACE(name.toStdString());
    const QSize needs = TextSize(Shown(label->text(), label->textFormat()), label->font());
    EXPECT_LE(needs.width(), label->contentsRect().width());
    EXPECT_LE(needs.height(), label->contentsRect().height());
    EXPECT_TRUE(inside_parent(label));
    const QRect text_area(label->geometry().topLeft(), needs);
    for (QWidget* other : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other != label && other->isVisible()) {
        EXPECT_FALSE(text_area.intersects(other->geometry())) << "runs into " << other->objectName().toStdString();
      }
    }
  }
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || button->text().isEmpty()) continue;
    const auto* tool = qobject_cast<QToolButton*>(button);
    if (tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) continue;
    SCOPED_TRACE(button->text().toStdString());
    EXPECT_LE(button->sizeHint().width(), button->width());
    EXPECT_LE(TextSize(Shown(button->text(), Qt::PlainText), button->font()).height(), button->height());
    EXPECT_TRUE(inside_parent(button));
  }
  for (QGroupBox* group : window.findChildren<QGroupBox*>()) {
    SCOPED_TRACE(group->title().toStdString());
    EXPECT_LE(TextSize(Shown(group->title(), Qt::PlainText), group->font()).width() + 16, group->width());
    EXPECT_TRUE(inside_parent(group));
  }
}

TEST_F(TranslationsTest, NoCaptionIsClippedInAnyLanguage) {
  QStringList languages = TranslatedLanguages();
  languages.prepend(QStringLiteral("en"));
  for (const QString& language : languages) {
    SCOPED_TRACE(language.toStdString());
    InstallTranslations(QLocale(language));
    const auto window = Open();
    auto* ciphers = window->findChild<QComboBox*>(QStringLiteral("cbxCipher"));
    auto* hashes = window->findChild<QComboBox*>(QStringLiteral("cbxHash"));
    // Every key size the lists give, at the designed size and the smallest.
    for (const QSize size : {window->size(), window->minimumSize()}) {
      window->resize(size);
      QApplication::processEvents();
      for (int c = 0; c < ciphers->count(); ++c) {
        ciphers->setCurrentIndex(c);
        for (int h = 0; h < hashes->count(); ++h) {
          hashes->setCurrentIndex(h);
          ExpectNothingClipped(*window);
          if (::testing::Test::HasFailure()) return;  // one report, not hundreds
        }
      }
    }
  }
}

TEST_F(TranslationsTest, EveryMessageErrorKindHasWordsInEveryLanguage) {
  MessageErrorValues values;
  values.character = {ShownCharacter::Form::kQuoted, U'G'};
  values.position = 17;
  values.count = 12;
  values.needed = 18;
  values.name = u"Blowfish";
  QStringList languages = TranslatedLanguages();
  languages.prepend(QStringLiteral("en"));
  for (const QString& language : languages) {
    InstallTranslations(QLocale(language));
    for (int kind = 0; kind < kMessageErrorKinds; ++kind) {
      const MessageError error(static_cast<MessageErrorKind>(kind), values);
      const QString text = ErrorText::Of(error);
      const QString english = QString::fromStdString(error.what());
      SCOPED_TRACE((language + QStringLiteral(": ") + english).toStdString());
      EXPECT_FALSE(text.contains(QStringLiteral("%1")) || text.contains(QStringLiteral("%2")) ||
                   text.contains(QStringLiteral("%n")))
          << text.toStdString();
      if (language == QLatin1String("en"))
        EXPECT_EQ(text.compare(english, Qt::CaseInsensitive), 0) << text.toStdString();  // a capital aside
      else
        EXPECT_NE(text, english);
      if (kind == static_cast<int>(MessageErrorKind::kTooShort)) {
        EXPECT_TRUE(text.contains(QStringLiteral("Blowfish")) && text.contains(QStringLiteral("12")) &&
                    text.contains(QStringLiteral("18")))
            << text.toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace velsor
