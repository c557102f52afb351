// The main window with real events: start-up state, layouts, mouse editing,
// the braille cursor, and the file commands with their questions.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/main_window.h"
#include "draw/sheet_drawing.h"
#include "io/kel_file.h"
#include "platform/canvas.h"
#include "support/scripted_dialogs.h"
#include "ui/sheet_view.h"
#include "support/child.h"

namespace kelmo {
namespace {

// Drives a complete main window from the outside: mouse and key events go to child widgets found
// by object name, and results are read from the diagram, the session and the pixels of the sheet
// picture. The window works on the same d, s and dialogs that the tests hold, so a test can
// prepare data directly or check it after an event. Questions and file choices are answered by
// ScriptedDialogs, so each answer must be queued before the action that asks. Member order
// matters: main is built from d, s and dialogs, and session is taken from main, so they must be
// declared before their users.
class MainWindowTest : public ::testing::Test {
 protected:
  explicit MainWindowTest(const QString& settingsPath = QString()) : main(d, s, dialogs, settingsPath) {}
  void ClickSheet(int x, int y, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseClick(Child<SheetView>(main, "Image1"), b, Qt::NoModifier, QPoint(x, y));
  }
  void MoveOnSheet(int x, int y) {
    // QMouseEvent takes both the position in the widget and the one on the screen, so the second
    // is mapped from the first. No button is held, which makes this a hover and not a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), Child<SheetView>(main, "Image1")->mapToGlobal(QPointF(x, y)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent returns only after the event is handled, so a test can read the picture on its
    // next line.
    QApplication::sendEvent(Child<SheetView>(main, "Image1"), &move);
  }
  // Centre of intersection (i, j) of board b.
  QPoint Point(int b, int i, int j) const { return {LayoutOf(d).x[b] + 60 * i, LayoutOf(d).y[b] + 60 * j}; }
  // Reads the window's own sheet picture and not the screen, so most tests here need no shown
  // window.
  QColor Pixel1(int x, int y) const { return QColor(main.SheetPicture().pixel(x, y)); }

  Diagram d;
  Settings s;
  ScriptedDialogs dialogs;
  MainWindow main;
  kelmo::EditingSession& session = main.Session();
};

TEST_F(MainWindowTest, StartsWithoutBoardAndWithTheDocumentMenusDisabled) {
  // windowTitle() returns the text with its [*] placeholder. Qt puts in the modified mark, or
  // nothing, only when the title is displayed.
  EXPECT_EQ(main.windowTitle(), QStringLiteral("新規[*] — 碁盤を描く　Ｋｅｌｍｏ＿Ｒｕｖｏ　ver.1.10"));
  EXPECT_FALSE(main.isWindowModified());
  EXPECT_EQ(d.BoardKind, 0);
  EXPECT_EQ(session.EditMode, 0);
  EXPECT_EQ(session.Changed, 0);
  EXPECT_EQ(Child<QComboBox>(main, "HyoujiCB")->currentIndex(), 2);
  EXPECT_EQ(Child<QSpinBox>(main, "TopE")->value(), 10);
  // The entry in the menu bar is the menu's menuAction(), so that is where the disabled state
  // shows.
  EXPECT_FALSE(Child<QMenu>(main, "SaveM")->menuAction()->isEnabled());
  EXPECT_FALSE(Child<QMenu>(main, "PrintM")->menuAction()->isEnabled());
  QStringList captions;
  for (QAction* a : main.menuBar()->actions()) captions << a->text();
  EXPECT_EQ(captions, QStringList({"新規作成(&N)", "開く(&O)", "最近使ったファイル(&R)", "保存(&S)", "編集(&D)", "印刷(&P)",
                                   "オプション(&E)", "ヘルプ(&H)", "終了(&Q)"}));
  struct Place {
    QWidget* w;
    int x, y;
  } places[] = {{Child<QRadioButton>(main, "KuroRB"), 10, 64},   {Child<QRadioButton>(main, "SiroRB"), 10, 96},
                {Child<QRadioButton>(main, "HosiRB"), 10, 128},  {Child<QRadioButton>(main, "NumRB"), 10, 160},
                {Child<QRadioButton>(main, "TenjiRB"), 10, 192}, {Child<QRadioButton>(main, "RadioButton1"), 10, 268},
                {Child<QComboBox>(main, "HyoujiCB"), 8, 233},    {Child<QSpinBox>(main, "TopE"), 8, 27}};
  for (const Place& p : places)
    EXPECT_EQ(p.w->pos(), QPoint(p.x, p.y)) << p.w->objectName().toStdString();
  // The sheet column starts at 70, or further right where 表示 needs room.
  EXPECT_GE(Child<QScrollArea>(main, "ScrollBox1")->x(), 70);
  EXPECT_EQ(Child<QScrollArea>(main, "ScrollBox1")->y(), 27);
  EXPECT_EQ(Child<QLineEdit>(main, "FileNameE")->pos(), QPoint(Child<QScrollArea>(main, "ScrollBox1")->x() + 1, 4));
}

TEST_F(MainWindowTest, DisplayBoxShowsEveryItemWholeBesideTheSheet) {
  QStyleOptionComboBox option;
  // initFrom copies the general widget state, such as rectangle, font metrics and direction. The
  // style needs these to work out the text field, which is narrower than the whole box because of
  // the arrow.
  option.initFrom(Child<QComboBox>(main, "HyoujiCB"));
  const QRect field = Child<QComboBox>(main, "HyoujiCB")->style()->subControlRect(
      QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, Child<QComboBox>(main, "HyoujiCB"));
  for (int k = 0; k < Child<QComboBox>(main, "HyoujiCB")->count(); ++k) {
    const QString item = Child<QComboBox>(main, "HyoujiCB")->itemText(k);
    EXPECT_GE(field.width(), Child<QComboBox>(main, "HyoujiCB")->fontMetrics().horizontalAdvance(item))
        << item.toStdString() << " clipped";
  }
  // QRect::right() is the last column inside the box (left + width - 1), so being less than the
  // sheet's x means that the two share no column.
  EXPECT_LT(Child<QComboBox>(main, "HyoujiCB")->geometry().right(), Child<QScrollArea>(main, "ScrollBox1")->x())
      << "clear of the sheet";
}

TEST_F(MainWindowTest, AfterANewOrOpenedDiagramTheKeysGoToTheSheetNotToTop) {
  main.show();
  QApplication::setActiveWindow(&main);
  // Qt reports a focus widget only for an active window, so the focus checks below mean nothing
  // until activation is confirmed.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  const QString fixture = QStringLiteral(KELMO_TEST_DATA "/five_black_corner.kel");
  const struct {
    const char* how;
    std::function<void()> bringUp;
  } ways[] = {
      {"新規作成", [&] { Child<QAction>(main, "RB91M")->trigger(); }},
      {"開く",
       [&] {
         dialogs.ChooseFile(fixture);
         Child<QAction>(main, "OpenM")->trigger();
       }},
      {"a file given to the window", [&] { main.OpenPath(QFile::encodeName(fixture).toStdString()); }},
  };
  for (const auto& way : ways) {
    // Each round puts the focus back in the margin box, so that it is bringUp that has to move it
    // to the sheet.
    Child<QSpinBox>(main, "TopE")->setFocus();
    way.bringUp();
    ASSERT_NE(d.BoardKind, 0) << way.how;
    EXPECT_EQ(QApplication::focusWidget(), Child<SheetView>(main, "Image1")) << way.how;
    const int margin = Child<QSpinBox>(main, "TopE")->value();
    const int boardY = LayoutOf(d).y[0];
    // Were the focus still in the margin box, these keys would step its value and move the board
    // with it. They go to whichever widget has the focus, as real typing does.
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageDown})
      QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_EQ(Child<QSpinBox>(main, "TopE")->value(), margin) << way.how;
    EXPECT_EQ(LayoutOf(d).y[0], boardY) << way.how << ": the board stays where it is";
  }
}

// Runs through the layouts in one window, so each pass starts from the diagram the last one left.
// Every pass first sets the margin to 300, which shows that the menu item puts back the layout's
// own margin, 160 or 80 for 62.
TEST_F(MainWindowTest, EveryLayoutFromTheMenu) {
  struct Case {
    QAction* item;
    int kind, margin;
    bool topEnabled;
  } cases[] = {{Child<QAction>(main, "RB51M"), 51, 160, true},     {Child<QAction>(main, "RB52TateM"), 52, 160, true},
               {Child<QAction>(main, "RB52YokoM"), 53, 160, true}, {Child<QAction>(main, "RB61M"), 61, 160, true},
               {Child<QAction>(main, "RB62M"), 62, 80, false},     {Child<QAction>(main, "RB71M"), 71, 160, true},
               {Child<QAction>(main, "RB81M"), 81, 160, true},     {Child<QAction>(main, "RB91M"), 91, 160, true}};
  for (const Case& c : cases) {
    // A moved margin is a change of the diagram there is: the save question.
    const bool moved = d.BoardKind != 0 && Child<QSpinBox>(main, "TopE")->value() != 300;
    // This comes after moved is worked out, since afterwards the value is 300 in any case. In the
    // first pass there is no board and so no question. In the second, 51 is there with 160, the
    // step to 300 is a change, and No must be queued. setValue also works on the box that 62
    // leaves disabled, so the pass for 71 asks too.
    Child<QSpinBox>(main, "TopE")->setValue(300);
    if (moved) dialogs.AnswerMessage(Reply::No);
    c.item->trigger();
    // An answer left over would mean that the expected save question never came.
    EXPECT_TRUE(dialogs.Exhausted()) << c.kind;
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(d.BoardKind, c.kind);
    EXPECT_EQ(d.TopMargin, c.margin);
    EXPECT_EQ(Child<QSpinBox>(main, "TopE")->value(), c.margin);
    EXPECT_EQ(Child<QSpinBox>(main, "TopE")->isEnabled(), c.topEnabled);
    EXPECT_TRUE(Child<QRadioButton>(main, "KuroRB")->isChecked());
    EXPECT_EQ(session.EditMode, kBlack);
    EXPECT_EQ(session.Changed, 0);
    EXPECT_TRUE(Child<QMenu>(main, "SaveM")->menuAction()->isEnabled());
    EXPECT_TRUE(QString::fromStdString(session.FileName).endsWith("/newKelmo.kel"));
    EXPECT_EQ(Child<QLineEdit>(main, "FileNameE")->text().toStdString(), session.FileName);
  }
}

TEST_F(MainWindowTest, TopMarginMovesTheBoardAndIsAChange) {
  main.NewDiagram(52);
  // One step of the box is 5: from the 160 of a new 52 diagram to 165.
  QTest::keyClick(Child<QSpinBox>(main, "TopE"), Qt::Key_Up);
  EXPECT_EQ(d.TopMargin, 165);
  EXPECT_EQ(LayoutOf(d).y[0], 165);
  EXPECT_EQ(LayoutOf(d).y[1], 520) << "the lower board of 52 stays";
  EXPECT_EQ(session.Changed, 1) << "the file keeps the margin: closing must ask";
  // Row 165 is the top line of the upper board at its new place. The line colour there shows that
  // the picture was drawn again, not just the number changed.
  EXPECT_EQ(Pixel1(190, 165), ToQColor(s.Colors.Line)) << "redrawn at the new margin";
}

// The steps build on each other at one intersection, 2 across and 3 down, so the expected value
// after a miss is the stone from the step before. A click counts up to 26 px away in x and y. At
// 27 px to the right it is 33 px short of the next intersection, as they are 60 apart, and the
// white stone stays.
TEST_F(MainWindowTest, ClicksPlaceReplaceAndErase) {
  main.NewDiagram(91);
  const QPoint p = Point(0, 2, 3);
  struct Step {
    const char* what;
    QRadioButton* mode;
    QPoint at;
    Qt::MouseButton button;
    int expected;
  } steps[] = {
      {"black", Child<QRadioButton>(main, "KuroRB"), p, Qt::LeftButton, kBlack},
      {"white replaces black", Child<QRadioButton>(main, "SiroRB"), p + QPoint(26, -26), Qt::LeftButton, kWhite},
      {"27 px off hits nothing", Child<QRadioButton>(main, "HosiRB"), p + QPoint(27, 0), Qt::LeftButton, kWhite},
      {"star", Child<QRadioButton>(main, "HosiRB"), p + QPoint(-26, 26), Qt::LeftButton, kStar},
      {"right click erases", Child<QRadioButton>(main, "HosiRB"), p, Qt::RightButton, kEmpty},
  };
  for (const Step& st : steps) {
    // Choosing the mode through its button also covers the step from button to EditMode. Pressing
    // the star button again while it is checked leaves the mode as it is.
    st.mode->click();
    ClickSheet(st.at.x(), st.at.y(), st.button);
    EXPECT_EQ(d.Grid[0][2][3], st.expected) << st.what;
  }
  // Several edits still give 1: Changed is a flag and not a count.
  EXPECT_EQ(session.Changed, 1);
}

// A numbered stone n is stored as 100 + n, and EditMode holds the number to be placed next. After
// three clicks the grid has 101 to 103 and the mode is 104.
TEST_F(MainWindowTest, NumberedStonesFollowOnAndStopAtNineteen) {
  main.NewDiagram(91);
  Child<QRadioButton>(main, "NumRB")->click();
  EXPECT_EQ(session.EditMode, 101);
  for (int i = 0; i < 3; ++i) ClickSheet(Point(0, i, 0).x(), Point(0, i, 0).y());
  EXPECT_EQ(d.Grid[0][0][0], 101);
  EXPECT_EQ(d.Grid[0][1][0], 102);
  EXPECT_EQ(d.Grid[0][2][0], 103);
  EXPECT_EQ(session.EditMode, 104);
  // Jumps to the last number without placing eighteen stones. The first click below uses 119, and
  // the second gets 119 again because the mode goes no further.
  session.EditMode = 119;
  ClickSheet(Point(0, 4, 4).x(), Point(0, 4, 4).y());
  ClickSheet(Point(0, 5, 4).x(), Point(0, 5, 4).y());
  EXPECT_EQ(d.Grid[0][5][4], 119);
  EXPECT_EQ(session.EditMode, 119);
  Child<QRadioButton>(main, "KuroRB")->click();
  Child<QRadioButton>(main, "NumRB")->click();
  EXPECT_EQ(session.EditMode, 101) << "choosing 番号 again starts at 1";
}

TEST_F(MainWindowTest, SecondBoardOnlyWhereTheLayoutHasOne) {
  main.NewDiagram(52);
  const QPoint lower = Point(1, 0, 0);
  ClickSheet(lower.x(), lower.y());
  EXPECT_EQ(d.Grid[1][0][0], kBlack);
  // The stone just placed is an unsaved change, so the next NewDiagram asks. No lets it go on and
  // drop the stone.
  dialogs.AnswerMessage(Reply::No);
  main.NewDiagram(51);
  // The layout still gives a position for board 1 in kind 51, so the click can be aimed at a board
  // that is not part of the diagram. It must neither fill the grid nor set Changed.
  const QPoint ghost = Point(1, 0, 4);  // where board 1 would be
  ClickSheet(ghost.x(), ghost.y());
  EXPECT_EQ(d.Grid[1][0][4], 0);
  EXPECT_EQ(session.Changed, 0);
}

TEST_F(MainWindowTest, NoBoardYetClicksChangeNothing) {
  ClickSheet(100, 100);
  ClickSheet(100, 100, Qt::RightButton);
  EXPECT_EQ(session.Changed, 0);
}

TEST_F(MainWindowTest, BrailleModeSetsTheWritePositionAndTheCursorRestores) {
  main.NewDiagram(51);
  Child<QRadioButton>(main, "TenjiRB")->click();
  EXPECT_EQ(session.EditMode, kModeBraille);
  // -100 lies off the sheet: choosing the mode alone sets no write position, the first click does.
  EXPECT_EQ(session.WriteX, -100);
  // Positions snap down to a multiple of 6, here 33 * 6 and 50 * 6. The write position is then 6
  // left of and 9 above the snapped point: 198 - 6 = 192 and 300 - 9 = 291.
  ClickSheet(203, 305);  // snaps to (198, 300)
  EXPECT_EQ(session.WriteX, 192);
  EXPECT_EQ(session.WriteY, 291);
  EXPECT_EQ(Pixel1(191, 317), Red()) << "bar under the first cell";
  EXPECT_EQ(Pixel1(204, 319), Red());
  // Must be read before the cursor arrives, because this pixel lies inside the area the cursor is
  // about to cover.
  const QColor before = Pixel1(399, 397);
  MoveOnSheet(400, 400);  // snaps to (396, 396): cursor box from (390, 388)
  EXPECT_EQ(Pixel1(391, 389), Red()) << "cursor dot 1";
  EXPECT_EQ(Pixel1(390, 388), QColor(Qt::white)) << "cursor dot corner stays white";
  MoveOnSheet(100, 700);
  EXPECT_EQ(Pixel1(399, 397), before) << "restored from the twin";
  EXPECT_EQ(Pixel1(191, 317), Red()) << "bar still shown";
}

// The twin is drawn only while the braille cursor is shown: moving the mouse
// right after choosing 点字, before any redraw in that mode, still puts back
// what the cursor covered.
TEST_F(MainWindowTest, TheCursorRestoresWhenBrailleModeIsChosenWithoutARedraw) {
  main.NewDiagram(51);
  // Taken before the cursor is first shown, as the reference for what has to come back once it
  // moves away.
  const QImage sheet = main.SheetPicture();
  Child<QRadioButton>(main, "TenjiRB")->click();
  MoveOnSheet(400, 400);
  EXPECT_EQ(Pixel1(391, 389), Red()) << "cursor dot 1";
  MoveOnSheet(100, 700);
  EXPECT_EQ(Pixel1(391, 389), QColor(sheet.pixel(391, 389))) << "restored from the twin";
  // 100 and 700 snap to 96 and 696. The cursor box starts 6 left and 8 above, at (90, 688), and
  // its first dot shows one pixel further in, at (91, 689).
  EXPECT_EQ(Pixel1(91, 689), Red()) << "cursor at the new place";
}

TEST_F(MainWindowTest, RightClickRemovesTheFirstCellWithinTwelvePixels) {
  main.NewDiagram(51);
  // Cells are written straight into the diagram, so the count has to be set by hand and Changed
  // stays 0 until the click.
  d.BrailleCells[0] = {300, 700, 1};
  d.BrailleCells[1] = {318, 700, 2};
  d.BrailleCellCount = 2;
  // From (306, 696) the first cell is 6 px off in x and the second 12, both 4 in y. Only the first
  // in the list goes, even though both are in reach, and the second moves up to index 0, which is
  // why pattern 2 is found there.
  ClickSheet(310, 700, Qt::RightButton);  // snaps to (306, 696): both within 12 px
  ASSERT_EQ(d.BrailleCellCount, 1);
  EXPECT_EQ(d.BrailleCells[0].pattern, 2);
  EXPECT_EQ(session.Changed, 1);
}

TEST_F(MainWindowTest, DisplayChoiceRedrawsAsDotsOrInk) {
  main.NewDiagram(51);
  d.BrailleCells[0] = {300, 700, 1};  // あ / ａ
  d.BrailleCellCount = 1;
  // Writing to the diagram directly draws nothing, so the picture has to be asked for. The choices
  // in the display box further down redraw by themselves.
  main.DrawDiagram();
  EXPECT_EQ(Pixel1(296, 695), QColor(Qt::black)) << "dot 1";
  Child<QComboBox>(main, "HyoujiCB")->setCurrentIndex(0);
  int dark = 0;
  // Counts dark pixels in a 20 by 20 area around the cell instead of comparing shapes, since the
  // glyph depends on the font. More than 10 of the 400 is enough to show that text was drawn.
  for (int y = 692; y < 712; ++y)
    for (int x = 292; x < 312; ++x) dark += Pixel1(x, y).lightness() < 128;
  EXPECT_GT(dark, 10) << "kana drawn in the cell box";
  EXPECT_EQ(Pixel1(296, 695), QColor(Qt::white)) << "no dots under the text box";
  Child<QComboBox>(main, "HyoujiCB")->setCurrentIndex(2);
  EXPECT_EQ(Pixel1(296, 695), QColor(Qt::black)) << "dots again";
}

// The file commands, with the questions answered by the scripted dialogs.
class FileCommandsTest : public MainWindowTest {
 protected:
  // Leaves every test with a 51 diagram holding one unsaved black stone, so any command that would
  // replace it asks first. NewDiagram itself asks nothing here, as the window has just started.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    main.NewDiagram(51);
    ClickSheet(Point(0, 0, 0).x(), Point(0, 0, 0).y());  // a change
  }
  QString Path(const QString& name) const { return dir.filePath(name); }
  // Deletes the folder and the files in it when the fixture is destroyed, so tests do not see each
  // other's files.
  QTemporaryDir dir;
};

TEST_F(FileCommandsTest, SaveAsAddsTheExtensionAndClearsChanged) {
  dialogs.ChooseFile(Path("problem1"));
  EXPECT_TRUE(main.SaveAs());
  EXPECT_TRUE(QFile::exists(Path("problem1.kel")));
  EXPECT_EQ(session.FileName, Path("problem1.kel").toStdString());
  EXPECT_EQ(Child<QLineEdit>(main, "FileNameE")->text(), Path("problem1.kel"));
  EXPECT_EQ(session.Changed, 0);
  // value(0) gives an empty string when no dialog was opened, so the check fails instead of
  // reading past the end of the list.
  EXPECT_EQ(dialogs.titles.value(0), QStringLiteral("現在画面をＫＥＬファイルに保存"));
}

TEST_F(FileCommandsTest, OverwriteQuestionNoAsksAgainCancelStops) {
  QFile existing(Path("a.kel"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.write("old");
  existing.close();
  // The replace turns the path into one ending in a.txt. Saving swaps that extension for .kel, and
  // so meets the existing a.kel although another name was chosen.
  dialogs.ChooseFile(Path("a.b.txt").replace("a.b.txt", "a.txt"));  // → a.kel exists
  // No leads back to the file dialog, which is why a second file is queued. Cancel then ends the
  // whole command and SaveAs returns false.
  dialogs.AnswerMessage(Reply::No);
  dialogs.ChooseFile(Path("a.kel"));
  dialogs.AnswerMessage(Reply::Cancel);
  EXPECT_FALSE(main.SaveAs());
  EXPECT_EQ(dialogs.messages, QStringList({"同名のファイルが存在します。上書きしますか？",
                                           "同名のファイルが存在します。上書きしますか？"}));
  QFile check(Path("a.kel"));
  ASSERT_TRUE(check.open(QIODevice::ReadOnly));
  // The old content shows that the file was not even emptied before the question was answered.
  EXPECT_EQ(check.readAll(), QByteArray("old"));
  EXPECT_EQ(session.Changed, 1);
}

TEST_F(FileCommandsTest, FailedSaveKeepsNameAndChanged) {
  const std::string before = session.FileName;
  // The folder does not exist, so writing fails after a name was chosen. The session must not take
  // over that name or count the diagram as saved.
  dialogs.ChooseFile(Path("no/such/folder/x.kel"));
  dialogs.AnswerMessage(Reply::Ok);
  EXPECT_FALSE(main.SaveAs());
  EXPECT_EQ(dialogs.messages.value(0), QStringLiteral("ファイルの保存に失敗しました。"));
  EXPECT_EQ(session.FileName, before);
  EXPECT_EQ(session.Changed, 1);
}

TEST_F(FileCommandsTest, SaveQuestionBeforeNewDiagram) {
  struct Case {
    const char* what;
    Reply answer;
    QString file;  // "" cancels the save dialog
    int expectedKind;
    bool saved;
  } cases[] = {
      {"No goes on without saving", Reply::No, QString(), 91, false},
      {"Yes, cancelled save keeps the diagram", Reply::Yes, QString(), 51, false},
      {"Yes and saved goes on", Reply::Yes, QStringLiteral("kept.kel"), 91, true},
  };
  for (const Case& c : cases) {
    // Clears what SetUp or the case before left behind. After the cancelled save Changed is still
    // 1, and NewDiagram(51) would otherwise ask a question with no answer queued.
    session.Changed = false;
    main.NewDiagram(51);
    ClickSheet(Point(0, 1, 1).x(), Point(0, 1, 1).y());
    dialogs.AnswerMessage(c.answer);
    // A file is queued only when the answer leads to the save dialog, as one left over would fail
    // the Exhausted check.
    if (c.answer == Reply::Yes) dialogs.ChooseFile(c.file.isEmpty() ? QString() : Path(c.file));
    main.NewDiagram(91);
    EXPECT_EQ(d.BoardKind, c.expectedKind) << c.what;
    // Reads as (saved or kind 91) ? 0 : 1, because || binds tighter than ?:. Only the cancelled
    // save, with the old 51 still there, keeps its change.
    EXPECT_EQ(session.Changed, c.saved || c.expectedKind == 91 ? 0 : 1) << c.what;
    EXPECT_TRUE(dialogs.Exhausted()) << c.what;
  }
}

TEST_F(FileCommandsTest, CloseWithCancelledSaveStaysOpen) {
  main.show();
  dialogs.AnswerMessage(Reply::Yes);
  dialogs.ChooseFile(QString());
  // close() returns false when the window refuses the close event. The change is still unsaved, so
  // the second close asks again, and No lets it go.
  EXPECT_FALSE(main.close());
  EXPECT_EQ(session.Changed, 1);
  dialogs.AnswerMessage(Reply::No);
  EXPECT_TRUE(main.close());
}

TEST_F(FileCommandsTest, OpenReplacesTheDiagramAndRefusesJunk) {
  dialogs.ChooseFile(Path("saved.kel"));
  ASSERT_TRUE(main.SaveAs());
  // No question comes here, as the diagram was just saved. Kind 62 disables the margin box, so the
  // check after opening shows that a 51 file enables it again.
  main.NewDiagram(62);
  dialogs.ChooseFile(Path("saved.kel"));
  EXPECT_TRUE(main.OpenChosenFile());
  EXPECT_EQ(d.BoardKind, 51);
  EXPECT_EQ(d.Grid[0][0][0], kBlack);
  EXPECT_TRUE(Child<QSpinBox>(main, "TopE")->isEnabled());
  EXPECT_EQ(session.FileName, Path("saved.kel").toStdString());

  QFile junk(Path("junk.kel"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("17 hello");
  junk.close();
  // Makes a new change that is not in any file. Answering No only skips saving: when the chosen
  // file then turns out to be unreadable, this stone must still be there.
  ClickSheet(Point(0, 3, 3).x(), Point(0, 3, 3).y());
  dialogs.AnswerMessage(Reply::No);
  dialogs.ChooseFile(Path("junk.kel"));
  dialogs.AnswerMessage(Reply::Ok);
  EXPECT_FALSE(main.OpenChosenFile());
  EXPECT_EQ(dialogs.messages.last(), QStringLiteral("ＫＥＬファイルとして読み込めませんでした。"));
  EXPECT_EQ(d.BoardKind, 51);
  EXPECT_EQ(d.Grid[0][3][3], kBlack) << "nothing changed";
}

TEST_F(FileCommandsTest, DroppedKelFileOpensAfterTheSaveQuestion) {
  dialogs.ChooseFile(Path("dropped.kel"));
  ASSERT_TRUE(main.SaveAs());
  main.NewDiagram(71);
  ClickSheet(Point(0, 2, 2).x(), Point(0, 2, 2).y());
  QMimeData data;
  // The drop carries two local files, and the .kel one is opened although a .txt comes with it.
  // Both events keep a pointer to data, so it has to outlive them.
  data.setUrls({QUrl::fromLocalFile(Path("dropped.kel")), QUrl::fromLocalFile(Path("x.txt"))});
  QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&main, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  // Queued before the event is sent, because the question is asked while sendEvent is still
  // running.
  dialogs.AnswerMessage(Reply::No);
  QApplication::sendEvent(&main, &drop);
  EXPECT_EQ(dialogs.messages.value(0), QStringLiteral("データに変更がありました。ＫＥＬファイルを保存しますか？"));
  EXPECT_EQ(d.BoardKind, 51);
  EXPECT_EQ(session.FileName, Path("dropped.kel").toStdString());
}

TEST_F(FileCommandsTest, PictureExportIsAJpegOfTheWholePicture) {
  dialogs.ChooseFile(Path("sheet.png"));
  const std::string name = session.FileName;
  EXPECT_TRUE(main.SaveJpeg());
  // The chosen .png ending is replaced by .JPG. A missing or unreadable file gives a null image,
  // which the next check catches.
  QImage picture(Path("sheet.JPG"));
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(875, 875));
  EXPECT_EQ(dialogs.titles.value(0), QStringLiteral("ＪＰＥＧファイルで保存"));
  // An export is not a save: the diagram keeps its .kel name and its unsaved change.
  EXPECT_EQ(session.FileName, name);
  EXPECT_EQ(session.Changed, 1);
  EXPECT_EQ(Pixel1(10, 10), Cream()) << "screen look restored";
}

// The settings file: read while the window is built, written at close.
class SettingsRoundTripTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
};

// Uses two windows in turn on one path. The inner block destroys the first window with its
// Settings, so the values found afterwards can only have come through the file. The conf folder
// does not exist at first, so writing has to create it.
TEST_F(SettingsRoundTripTest, WrittenAtCloseAndReadAtTheNextStart) {
  const QString path = dir.filePath("conf/Kelmo_Ruvo_110_Shokika.ini");
  {
    Diagram d;
    Settings s;
    ScriptedDialogs dialogs;
    MainWindow main(d, s, dialogs, path);
    // Set after the window is built, since building it reads the settings file. No diagram was
    // changed, so closing asks nothing and no answer is queued.
    s.InkFontSize = 18;
    s.Colors.Board = {1, 2, 3};
    main.show();
    EXPECT_TRUE(main.close());
  }
  Diagram d;
  Settings s;
  ScriptedDialogs dialogs;
  MainWindow main(d, s, dialogs, path);
  EXPECT_EQ(s.InkFontSize, 18);
  EXPECT_EQ(s.Colors.Board, (Rgb{1, 2, 3}));
}

}  // namespace
}  // namespace kelmo
