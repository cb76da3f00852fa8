// What marks a copied text as a secret on each desktop, as the desktops
// document it, and that a secret copy carries this desktop's marks first.

#include "window/secret_clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace velsor {
namespace {

TEST(SecretClipboardTest, EachDesktopGetsItsOwnSecretHint) {
  const QByteArray dword_zero(4, '\0');
  const struct {
    ClipboardPlatform platform;
    std::vector<std::pair<const char*, QByteArray>> hints;
  } cases[] = {
      // KDE's Klipper, and the clipboard managers that follow it.
      {ClipboardPlatform::kLinuxAndUnix, {{"x-kde-passwordManagerHint", "secret"}}},
      // Microsoft, "Clipboard Formats", cloud clipboard and clipboard history
      // formats; Qt passes a named Windows format through this MIME type.
      {ClipboardPlatform::kWindows,
       {{"application/x-qt-windows-mime;value=\"ExcludeClipboardContentFromMonitorProcessing\"", dword_zero},
        {"application/x-qt-windows-mime;value=\"CanIncludeInClipboardHistory\"", dword_zero},
        {"application/x-qt-windows-mime;value=\"CanUploadToCloudClipboard\"", dword_zero}}},
      // nspasteboard.org's org.nspasteboard.ConcealedType.
      {ClipboardPlatform::kMacOs, {{"application/x-nspasteboard-concealed-type", "secret"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.platform));
    const std::vector<SecretHint> hints = SecretHints(c.platform);
    ASSERT_EQ(hints.size(), c.hints.size());
    for (std::size_t i = 0; i < hints.size(); ++i) {
      EXPECT_EQ(hints[i].mime_type, QString::fromLatin1(c.hints[i].first));
      EXPECT_EQ(hints[i].data, c.hints[i].second);
    }
  }
}

TEST(SecretClipboardTest, ASecretCopyOffersThisDesktopsHintsBeforeTheText) {
  SecretClipboard clipboard;
  clipboard.CopySecret(QStringLiteral("meet at noon"));
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  QStringList expected;
  for (const SecretHint& hint : SecretHints(ThisClipboardPlatform())) {
    expected << hint.mime_type;
    EXPECT_EQ(data->data(hint.mime_type), hint.data);
  }
  expected << QStringLiteral("text/plain");
  EXPECT_EQ(data->formats(), expected);
  EXPECT_EQ(data->text(), QStringLiteral("meet at noon"));
  QGuiApplication::clipboard()->clear();
}

}  // namespace
}  // namespace velsor
