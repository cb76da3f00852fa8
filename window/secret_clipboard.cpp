#include "window/secret_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QtGlobal>

#include "window/memo_text.h"

#if defined(Q_OS_MACOS) && QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#include <QUtiMimeConverter>
#endif

namespace velsor {

namespace {

// Windows' clipboard formats reach Qt under this MIME type.
QString WindowsFormat(const char* name) {
  return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(QString::fromLatin1(name));
}

// The pasteboard type that nspasteboard.org names for passwords and such,
// under the MIME type Qt hands it on as.
const char* const kConcealedMime = "application/x-nspasteboard-concealed-type";

#if defined(Q_OS_MACOS) && QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
const char* const kConcealedType = "org.nspasteboard.ConcealedType";

// Qt puts a MIME type it does not know on the pasteboard under a name of its
// own; clipboard managers look for the concealed type by its own name.
class ConcealedTypeConverter final : public QUtiMimeConverter {
 public:
  QString utiForMime(const QString& mime) const override {
    return mime == QLatin1String(kConcealedMime) ? QString::fromLatin1(kConcealedType) : QString();
  }
  QString mimeForUti(const QString& uti) const override {
    return uti == QLatin1String(kConcealedType) ? QString::fromLatin1(kConcealedMime) : QString();
  }
  QVariant convertToMime(const QString& mime, const QList<QByteArray>& data, const QString& uti) const override {
    (void)mime;
    (void)uti;
    return data.value(0);
  }
  QList<QByteArray> convertFromMime(const QString& mime, const QVariant& data, const QString& uti) const override {
    (void)mime;
    (void)uti;
    return {data.toByteArray()};
  }
};
#endif

// The hints come first: a clipboard that keeps a copy of the first type
// offered (Weston's does, for when the program lets go of the clipboard)
// keeps the hint, not the text.
QMimeData* SecretMimeData(const QString& text) {
  auto* data = new QMimeData;
  for (const SecretHint& hint : SecretHints(ThisClipboardPlatform())) data->setData(hint.mime_type, hint.data);
  data->setText(text);
  return data;
}

}  // namespace

ClipboardPlatform ThisClipboardPlatform() {
#if defined(Q_OS_WIN)
  return ClipboardPlatform::kWindows;
#elif defined(Q_OS_MACOS)
  return ClipboardPlatform::kMacOs;
#else
  return ClipboardPlatform::kLinuxAndUnix;
#endif
}

std::vector<SecretHint> SecretHints(ClipboardPlatform platform) {
  switch (platform) {
    case ClipboardPlatform::kWindows: {
      // Microsoft's "Clipboard formats" page: any data in the first keeps
      // every format out of clipboard history and cloud sync; a DWORD 0 in
      // the other two says "not in the history" and "not to the cloud".
      const QByteArray dword_zero(4, '\0');
      return {{WindowsFormat("ExcludeClipboardContentFromMonitorProcessing"), dword_zero},
              {WindowsFormat("CanIncludeInClipboardHistory"), dword_zero},
              {WindowsFormat("CanUploadToCloudClipboard"), dword_zero}};
    }
    case ClipboardPlatform::kMacOs: return {{QString::fromLatin1(kConcealedMime), QByteArrayLiteral("secret")}};
    case ClipboardPlatform::kLinuxAndUnix: break;
  }
  // KDE's Klipper and other clipboard managers of X11 and Wayland desktops.
  return {{QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret")}};
}

SecretClipboard::SecretClipboard(QObject* parent) : QObject(parent) {
#if defined(Q_OS_MACOS) && QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  static ConcealedTypeConverter converter;  // registers itself with Qt, for the program's life
#endif
  fTimer.setSingleShot(true);
  connect(&fTimer, &QTimer::timeout, this, &SecretClipboard::Expire);
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &SecretClipboard::ClipboardChanged);
}

SecretClipboard::~SecretClipboard() { WipeOwnedText(fSecret); }

void SecretClipboard::CopySecret(const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  Forget();
  fSecret = text;
  fSecret.detach();  // a copy of its own, which it can wipe
  fOurs = SecretMimeData(text);
  clipboard->setMimeData(fOurs);  // the clipboard owns it now
  // A part of it selected here went to the primary selection unmarked.
  if (clipboard->supportsSelection() && clipboard->ownsSelection()) {
    QString selected = clipboard->text(QClipboard::Selection);
    if (!selected.isEmpty() && text.contains(selected))
      clipboard->setMimeData(SecretMimeData(selected), QClipboard::Selection);
    WipeOwnedText(selected);
  }
  fTimer.start(fLifetime);
}

void SecretClipboard::CopyPlain(const QString& text) {
  Forget();
  QGuiApplication::clipboard()->setText(text);
}

void SecretClipboard::Forget() {
  fTimer.stop();
  LetGo();
  WipeOwnedText(fSecret);
  fSecret.clear();
}

// Qt's Wayland clipboard (in Qt 6.4) never deletes the data it was given:
// emptied, it keeps no text at least.
void SecretClipboard::LetGo() {
  if (fOurs) fOurs->clear();
  fOurs = nullptr;
}

void SecretClipboard::ClipboardChanged() {
  // Another copy, here or elsewhere, replaced the secret: leave it alone. The
  // clock still runs for the primary selection.
  if (fOurs && QGuiApplication::clipboard()->mimeData() != fOurs.data()) LetGo();
}

void SecretClipboard::Expire() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  const bool ours = fOurs && clipboard->mimeData() == fOurs.data();
  if (ours) clipboard->clear();
  LetGo();
  // A selection made here of the secret's text: the memo's, or the whole
  // text that Copy selects.
  if (clipboard->supportsSelection() && clipboard->ownsSelection()) {
    QString selected = clipboard->text(QClipboard::Selection);
    if (!selected.isEmpty() && fSecret.contains(selected)) clipboard->clear(QClipboard::Selection);
    WipeOwnedText(selected);
  }
  Forget();
  if (ours) emit Cleared();
}

}  // namespace velsor
