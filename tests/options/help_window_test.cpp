// The help window: the manual's topics in menu order, read-only, opened at
// the top.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextDocument>

#include "options/help_window.h"

namespace {

// A topic is told by its block format, not by its look: the document marks it as a level 3
// heading, so body text and headings of other levels are passed over.
TEST(HelpWindowTest, HoldsTheTopicsInMenuOrder) {
  kelmo::HelpWindow help;
  auto* text = help.findChild<QTextEdit*>("ManualText");
  ASSERT_NE(text, nullptr);
  QStringList headings;
  for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next())
    if (b.blockFormat().headingLevel() == 3) headings << b.text();
  const QStringList expected = {
      "はじめに",     "１．新規作成", "２．開く",     "３．保存",     "４．編集",
      "５．印刷",     "６．オプション", "７．ヘルプ", "８．終了",
      "キーボードで使う", "コマンドライン（kelmo）", "ご利用にあたって", "免責事項",
  };
  // Joined into one string, the lists show a missing, extra or swapped topic together with the
  // whole order in the failure message.
  EXPECT_EQ(headings.join(" / ").toStdString(), expected.join(" / ").toStdString());
}

TEST(HelpWindowTest, IsReadOnlySelectableAndOpensAtTheTop) {
  kelmo::HelpWindow help;
  // Showing the window lays the text out at its real size, which gives the scroll bar the range
  // checked below.
  help.show();
  auto* text = help.findChild<QTextEdit*>("ManualText");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(help.windowTitle(), "このソフトの使い方");
  EXPECT_TRUE(text->isReadOnly());
  EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByMouse);
  EXPECT_GT(text->verticalScrollBar()->maximum(), 0) << "longer than the window: it scrolls";
  EXPECT_EQ(text->verticalScrollBar()->value(), 0);
  EXPECT_EQ(text->textCursor().position(), 0);
}

}  // namespace
