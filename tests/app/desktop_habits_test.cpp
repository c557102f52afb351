// What a desktop user expects of the editor's window: the title names the
// diagram and marks an unsaved change, 最近使ったファイル reopens the last eight
// diagrams (kept across runs, a vanished one dropped with a word), and Ctrl+N
// opens 新規作成.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/main_window.h"
#include "ui/sheet_view.h"
#include "io/kel_file.h"
#include "support/scripted_dialogs.h"
#include "support/child.h"

namespace kelmo {
namespace {

QString Title(const char* name) {
  return QString::fromUtf8(name) + QStringLiteral("[*] — 碁盤を描く　Ｋｅｌｍｏ＿Ｒｕｖｏ　ver.1.10");
}

class DesktopHabitsTest : public ::testing::Test {
 protected:
  DesktopHabitsTest() {
    files.recentFiles = dir.filePath(QStringLiteral("config/recent-files"));  // its folder made on first use
    main = std::make_unique<MainWindow>(d, s, dialogs, files);
  }
  ~DesktopHabitsTest() override { EXPECT_TRUE(dialogs.Exhausted()) << "a scripted answer was not asked for"; }

  std::string Kel(const QString& name) {
    const std::string path = QFile::encodeName(dir.filePath(name)).toStdString();
    Diagram one;
    one.BoardKind = 51;
    one.Grid[0][0][0] = kBlack;
    EXPECT_EQ(WriteDiagramFile(path, one), FileStatus::Ok);
    return path;
  }
  // The menu as the user sees it when it opens.
  QStringList RecentItems(MainWindow& window) {
    emit Child<QMenu>(window, "RecentFilesM")->aboutToShow();
    QStringList items;
    for (QAction* a : Child<QMenu>(window, "RecentFilesM")->actions()) items << a->text();
    return items;
  }
  QString Item(int number, const QString& name) const {
    return QStringLiteral("&%1 %2").arg(number).arg(dir.filePath(name));
  }

  QTemporaryDir dir;
  SettingsFiles files;
  Diagram d;
  Settings s;
  ScriptedDialogs dialogs;
  std::unique_ptr<MainWindow> main;
};

TEST_F(DesktopHabitsTest, TheTitleNamesTheDiagramAndMarksAChange) {
  const struct {
    const char* step;
    std::function<void()> act;
    QString title;
    bool modified;
  } steps[] = {
      {"at start", [] {}, Title("新規"), false},
      {"新規作成", [&] { Child<QAction>(*main, "RB91M")->trigger(); }, Title("新規"), false},
      {"a stone", [&] { QTest::keyClick(Child<SheetView>(*main, "Image1"), Qt::Key_Space); }, Title("新規"), true},
      {"saved as lesson.kel",
       [&] {
         dialogs.ChooseFile(dir.filePath(QStringLiteral("lesson")));
         Child<QAction>(*main, "NameSaveM")->trigger();
       },
       Title("lesson.kel"), false},
      {"another stone", [&] {
         QTest::keyClick(Child<SheetView>(*main, "Image1"), Qt::Key_Right);
         QTest::keyClick(Child<SheetView>(*main, "Image1"), Qt::Key_Space);
       }, Title("lesson.kel"), true},
      {"undone", [&] { Child<QAction>(*main, "UndoM")->trigger(); }, Title("lesson.kel"), false},
      {"another file opened", [&] { ASSERT_TRUE(main->OpenPath(Kel(QStringLiteral("other.kel")))); },
       Title("other.kel"), false},
  };
  for (const auto& step : steps) {
    step.act();
    EXPECT_EQ(main->windowTitle(), step.title) << step.step;
    EXPECT_EQ(main->isWindowModified(), step.modified) << step.step;
    EXPECT_EQ(main->isWindowModified(), main->Session().Changed) << step.step;
  }
}

TEST_F(DesktopHabitsTest, RecentFilesAreTheLastEightNewestFirstAndOutliveTheWindow) {
  EXPECT_EQ(RecentItems(*main), QStringList{QStringLiteral("（なし）")});
  EXPECT_EQ(main->menuBar()->actions().indexOf(Child<QMenu>(*main, "RecentFilesM")->menuAction()),
            main->menuBar()->actions().indexOf(Child<QAction>(*main, "OpenM")) + 1)
      << "beside 開く";
  for (int k = 1; k <= 9; ++k) ASSERT_TRUE(main->OpenPath(Kel(QStringLiteral("p%1.kel").arg(k))));
  ASSERT_TRUE(main->OpenPath(Kel(QStringLiteral("p5.kel"))));  // again: moves to the top, once
  dialogs.ChooseFile(dir.filePath(QStringLiteral("saved.kel")));
  Child<QAction>(*main, "NameSaveM")->trigger();
  const QStringList expected{Item(1, QStringLiteral("saved.kel")), Item(2, QStringLiteral("p5.kel")),
                             Item(3, QStringLiteral("p9.kel")),    Item(4, QStringLiteral("p8.kel")),
                             Item(5, QStringLiteral("p7.kel")),    Item(6, QStringLiteral("p6.kel")),
                             Item(7, QStringLiteral("p4.kel")),    Item(8, QStringLiteral("p3.kel"))};
  EXPECT_EQ(RecentItems(*main), expected);

  // The next start reads the same list from the configuration folder.
  Diagram d2;
  Settings s2;
  MainWindow next(d2, s2, dialogs, files);
  EXPECT_EQ(RecentItems(next), expected);

  // Chosen by its digit: the menu's item opens that diagram.
  Child<QMenu>(next, "RecentFilesM")->actions().at(3)->trigger();
  EXPECT_EQ(QFile::decodeName(QByteArray::fromStdString(next.Session().FileName)), dir.filePath(QStringLiteral("p8.kel")));
  EXPECT_EQ(RecentItems(next).first(), Item(1, QStringLiteral("p8.kel")));
}

TEST_F(DesktopHabitsTest, AFileThatIsGoneIsDroppedWithAWord) {
  ASSERT_TRUE(main->OpenPath(Kel(QStringLiteral("kept.kel"))));
  ASSERT_TRUE(main->OpenPath(Kel(QStringLiteral("gone.kel"))));
  ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("gone.kel"))));
  ASSERT_EQ(RecentItems(*main).size(), 2);
  dialogs.AnswerMessage(Reply::Ok);
  Child<QMenu>(*main, "RecentFilesM")->actions().at(0)->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("ファイルが見つかりません。")));
  EXPECT_TRUE(dialogs.messages[0].endsWith(dir.filePath(QStringLiteral("gone.kel"))));
  EXPECT_EQ(RecentItems(*main), QStringList{Item(1, QStringLiteral("kept.kel"))});
  EXPECT_EQ(main->windowTitle(), Title("gone.kel")) << "the diagram on screen stays";
  Diagram d2;
  Settings s2;
  MainWindow next(d2, s2, dialogs, files);
  EXPECT_EQ(RecentItems(next), QStringList{Item(1, QStringLiteral("kept.kel"))}) << "and from the kept list";
}

TEST_F(DesktopHabitsTest, CtrlNOpensNewDiagramsMenu) {
  main->show();
  QApplication::setActiveWindow(main.get());
  Child<SheetView>(*main, "Image1")->setFocus();
  QWidget* opened = nullptr;
  QTimer::singleShot(0, [&opened] {
    opened = QApplication::activePopupWidget();
    if (opened) QTest::keyClick(opened, Qt::Key_7);  // 九路盤(&7)
  });
  QTest::keyClick(Child<SheetView>(*main, "Image1"), Qt::Key_N, Qt::ControlModifier);
  QTest::qWait(50);
  EXPECT_EQ(opened, Child<QMenu>(*main, "SinkiSakuseiM"));
  EXPECT_EQ(d.BoardKind, 91) << "its items reached by their digits";
}

}  // namespace
}  // namespace kelmo
