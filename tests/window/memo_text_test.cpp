// The judgements about the memo's text behind the status line, Enter and
// Copy, and the wipe that works only on a text the window owns alone.

#include "window/memo_text.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>

namespace velsor {
namespace {

TEST(MemoTextTest, WipesOnlyATextItOwnsAlone) {
  QString own = QStringLiteral("secret").toUpper();  // a buffer of its own
  const QChar* where = own.constData();
  WipeOwnedText(own);
  EXPECT_EQ(own.constData(), where);  // wiped in place, not in a copy
  EXPECT_EQ(own, QString(6, QChar(0)));

  // A text that shares its buffer is left alone: writing would detach and
  // wipe only a fresh copy, and the other holder keeps the characters anyway.
  const QString widget_text = QStringLiteral("typed").toUpper();
  QString shared = widget_text;
  WipeOwnedText(shared);
  EXPECT_EQ(shared.constData(), widget_text.constData());
  EXPECT_EQ(widget_text, QStringLiteral("TYPED"));
}

}  // namespace
}  // namespace velsor
