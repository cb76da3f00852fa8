#pragma once
// Puts a secret text on the clipboard the way password managers do: marked
// with each desktop's "keep this out of the history" hint, and taken off the
// clipboard again after a while, unless something else was copied since. The
// primary selection (what X11 and some Wayland desktops copy when text is
// selected with the mouse) goes too at that moment, when it holds a part of
// the secret and this program put it there.

#include <QByteArray>
#include <QMimeData>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>
#include <vector>

namespace velsor {

// The desktops whose clipboards know a "secret" hint.
enum class ClipboardPlatform { kLinuxAndUnix, kWindows, kMacOs };
ClipboardPlatform ThisClipboardPlatform();

// A MIME type and its data that mark a copied text as a secret.
struct SecretHint {
  QString mime_type;
  QByteArray data;
};
std::vector<SecretHint> SecretHints(ClipboardPlatform platform);

class SecretClipboard final : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kDefaultLifetime{30000};

  explicit SecretClipboard(QObject* parent = nullptr);
  ~SecretClipboard() override;

  // How long a secret stays on the clipboard.
  void SetLifetime(std::chrono::milliseconds lifetime) { fLifetime = lifetime; }
  std::chrono::milliseconds Lifetime() const { return fLifetime; }

  // Puts text on the clipboard as a secret and starts the clock.
  void CopySecret(const QString& text);
  // Puts text on the clipboard as an ordinary text, to stay.
  void CopyPlain(const QString& text);

 signals:
  // The secret was still on the clipboard at the end of its lifetime and is gone.
  void Cleared();

 private:
  void Expire();
  void ClipboardChanged();
  void Forget();
  // Lets go of the data that held the secret, which some platforms keep.
  void LetGo();

  std::chrono::milliseconds fLifetime = kDefaultLifetime;
  QTimer fTimer;
  // The data the secret went to the clipboard in, while the clipboard has it
  // (null once Qt deletes it).
  QPointer<QMimeData> fOurs;
  QString fSecret;  // the secret, until its lifetime ends; wiped then
};

}  // namespace velsor
