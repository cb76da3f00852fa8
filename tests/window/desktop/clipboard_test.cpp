// The window's clipboard on a real desktop, read from outside as another
// program would: on X11 (Xvfb, read with xclip) and natively on Wayland
// (Weston, read with wl-paste). run.sh starts the display server and says
// which one through VELSOR_TEST_DESKTOP; xdotool clicks and types on the X
// display (Weston's own window, on Wayland), so the window gets real input.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QToolButton>
#include <chrono>
#include <memory>

#include "window/main_window.h"

namespace velsor {
namespace {

bool OnWayland() { return QGuiApplication::platformName().startsWith(QStringLiteral("wayland")); }

// Runs a desktop tool to its end while the window keeps answering: the
// window serves the clipboard's data from its event loop.
struct Run {
  int status = -1;
  QByteArray out;
};
Run Tool(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("VELSOR_TEST_X_DISPLAY"));
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  if (!process.waitForStarted(5000)) return {};
  process.write(input);
  process.closeWriteChannel();
  if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 10000)) process.kill();
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput()};
}

// The clipboard as another program sees it: its MIME types, the text, and
// a copy made elsewhere.
QStringList Types() {
  const Run run = OnWayland() ? Tool(QStringLiteral("wl-paste"), {QStringLiteral("--list-types")})
                              : Tool(QStringLiteral("xclip"),
                                     {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                      QStringLiteral("-t"), QStringLiteral("TARGETS")});
  return QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
}
// The text on the clipboard (or X11's primary selection), as a program
// pasting text asks for it; empty when there is none.
QString Read(const QString& selection = QStringLiteral("clipboard")) {
  const Run run = OnWayland()
                      ? Tool(QStringLiteral("wl-paste"),
                             {QStringLiteral("--no-newline"), QStringLiteral("--type"), QStringLiteral("text")})
                      : Tool(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), selection,
                                                       QStringLiteral("-t"), QStringLiteral("UTF8_STRING")});
  return run.status == 0 ? QString::fromUtf8(run.out) : QString();
}
void CopyElsewhere(const QString& text) {
  if (OnWayland())
    Tool(QStringLiteral("wl-copy"), {text});
  else
    Tool(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard")}, text.toUtf8());
}

class DesktopClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<MainWindow>();
    window->SetClipboardLifetime(std::chrono::milliseconds(1500));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    QTest::qWait(300);  // the desktop's placing and focus settle
  }
  // Qt keeps the last data it put on the clipboard until the next; it goes
  // with the test.
  void TearDown() override {
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->clear(QClipboard::Selection);
  }

  template <class T>
  T* Child(const char* name) const {
    return window->findChild<T*>(QString::fromLatin1(name));
  }
  QString Status() const { return Child<QLabel>("lblStatus")->text(); }
  // Where a widget's point is on the X display: the window's place, or
  // Weston's output, which starts at its window's corner.
  QPoint OnScreen(QWidget* widget, QPoint at) const {
    return OnWayland() ? widget->mapTo(window.get(), at) : widget->mapToGlobal(at);
  }
  void Click(QWidget* widget, QPoint at) const {
    const QPoint point = OnScreen(widget, at);
    Tool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(point.x()),
                                     QString::number(point.y()), QStringLiteral("click"), QStringLiteral("1")});
    QTest::qWait(200);
  }
  void Click(const char* button) const {
    QWidget* widget = Child<QWidget>(button);
    Click(widget, widget->rect().center());
  }
  // A drag with the mouse over the memo's text, from one position to another.
  void SelectInMemo(int from, int to) const {
    auto* memo = Child<QPlainTextEdit>("Memo1");
    const auto at = [memo, this](int position) {
      QTextCursor cursor(memo->document());
      cursor.setPosition(position);
      const QPoint point = OnScreen(memo->viewport(), memo->cursorRect(cursor).center());
      return QStringList{QString::number(point.x()), QString::number(point.y())};
    };
    Tool(QStringLiteral("xdotool"),
         QStringList{QStringLiteral("mousemove")} + at(from) +
             QStringList{QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove")} + at(to) +
             QStringList{QStringLiteral("mouseup"), QStringLiteral("1")});
    QTest::qWait(200);
  }
  void TypeInMemo(const QString& text) const {
    Click(Child<QWidget>("Memo1"), QPoint(40, 20));
    Tool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"), text});
    ASSERT_TRUE(
        QTest::qWaitFor([this, &text] { return Child<QPlainTextEdit>("Memo1")->toPlainText().endsWith(text); }, 5000));
  }

  std::unique_ptr<MainWindow> window;
};

TEST_F(DesktopClipboardTest, ACopiedPlaintextIsMarkedSecretAndLeavesTheClipboard) {
  TypeInMemo(QStringLiteral("meet at noon"));
  Click("btn_Copy");
  EXPECT_TRUE(Types().contains(QStringLiteral("x-kde-passwordManagerHint"))) << Types().join(u' ').toStdString();
  EXPECT_EQ(Read(), QStringLiteral("meet at noon"));
  ASSERT_TRUE(
      QTest::qWaitFor([this] { return Status() == QStringLiteral("Took the copied text off the clipboard"); }, 5000));
  EXPECT_EQ(Read(), QString());
}

TEST_F(DesktopClipboardTest, ACopyMadeElsewhereStays) {
  TypeInMemo(QStringLiteral("meet at noon"));
  Click("btn_Copy");
  ASSERT_EQ(Read(), QStringLiteral("meet at noon"));
  CopyElsewhere(QStringLiteral("copied elsewhere"));
  ASSERT_TRUE(QTest::qWaitFor([] { return Read() == QStringLiteral("copied elsewhere"); }, 5000));
  QTest::qWait(2500);  // past the lifetime
  EXPECT_EQ(Read(), QStringLiteral("copied elsewhere"));
  EXPECT_NE(Status(), QStringLiteral("Took the copied text off the clipboard"));
}

// X11 copies what the mouse selects to the primary selection: a part of the
// plaintext selected there goes with the clipboard's copy.
TEST_F(DesktopClipboardTest, OnX11ThePrimarySelectionOfThePlaintextGoesToo) {
  if (OnWayland()) GTEST_SKIP() << "the primary selection is checked on X11";
  TypeInMemo(QStringLiteral("meet at noon"));
  SelectInMemo(0, 7);
  ASSERT_EQ(Read(QStringLiteral("primary")), QStringLiteral("meet at"));
  Click("btn_Copy");
  ASSERT_TRUE(
      QTest::qWaitFor([this] { return Status() == QStringLiteral("Took the copied text off the clipboard"); }, 5000));
  EXPECT_EQ(Read(QStringLiteral("primary")), QString());

  // A selection made elsewhere is left as it is.
  SelectInMemo(0, 4);
  Click("btn_Copy");
  Tool(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("primary")}, "meet");
  ASSERT_TRUE(
      QTest::qWaitFor([this] { return Status() == QStringLiteral("Took the copied text off the clipboard"); }, 5000));
  EXPECT_EQ(Read(QStringLiteral("primary")), QStringLiteral("meet"));
}

}  // namespace
}  // namespace velsor

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
