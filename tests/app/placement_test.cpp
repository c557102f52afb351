// Where the windows open on a 1280 x 1024 desktop: the main window shows
// the whole sheet of every layout, and the palettes and the braille window
// open inside the desktop beside the main window, never over a board.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <string>

#include "app/app_forms.h"
#include "app/main_window.h"
#include "palettes/answer_mark_palette.h"
#include "palettes/numbered_stone_palette.h"
#include "platform/printer_holder.h"
#include "support/scripted_dialogs.h"
#include "ui/form_placement.h"
#include "ui/sheet_view.h"
#include "writer/braille_writing_window.h"
#include "support/child.h"

namespace kelmo {
namespace {

// Checks window placement in two stages: PlaceBeside and FitClient against tables of rectangles,
// then a real main window with its tool windows on a 1280 x 1024 desktop. DesktopTest builds the
// editor, centres and shows it, and its helpers turn the current layout into desktop coordinates,
// so that sheet, boards, viewport and window frames can be compared directly. The tests switch
// layouts and modes, and ExpectBeside judges where each tool window came up. Show spells out a
// rectangle for the failure messages.
std::string Show(const QRect& r) {
  return "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
         std::to_string(r.width()) + "x" + std::to_string(r.height()) + ")";
}

// The expected points follow from the edges. A window at {100, 100, 800, 800} ends at 900 both
// ways, so a 200 x 100 frame goes to x 900 and y 900 - 100 = 800. Below an area the right edges
// line up instead: 1280 - 300 = 980.
TEST(PlaceBeside, TheFirstAreaWithRoomBesideItDecides) {
  const QRect desk(0, 0, 1280, 1024);
  // A centred editor window of a 五路盤 and the view of its sheet.
  const QRect editor(157, 47, 965, 930), view(246, 93, 876, 877);
  struct Case {
    const char* what;
    QSize frame;
    // Some rows turn on a pixel or two. Beside boards ending at 706 a frame 572 wide ends at 1278
    // and fits; beside boards ending at 707 one 574 wide would end at 1281, so it goes below,
    // where x 707 - 574 = 133 is slid to the view's left edge, 247. In the row about covering
    // least, the boards start at 519 and the frame is 520 wide, so at x 0 it covers a single
    // column of them.
    KeepClear areas;  // window, view, sheet, boards
    QPoint expected;
  } cases[] = {
      {"right of the window, lower edges lined up", {200, 100}, {{100, 100, 800, 800}, {}, {}, {}},
       {900, 800}},
      {"left of the window when the right has no room", {200, 100}, {{400, 0, 880, 900}, {}, {}, {}},
       {200, 800}},
      {"below the window when neither side has room", {300, 60}, {{0, 0, 1280, 900}, {}, {}, {}},
       {980, 900}},
      {"beside the sheet when the window fills the desktop", {200, 100},
       {desk, {70, 50, 1210, 974}, {70, 50, 875, 875}, {}}, {945, 825}},
      {"beside the boards when the sheet leaves no room", {572, 79},
       {desk, {70, 50, 1210, 974}, {70, 50, 1210, 974}, {300, 130, 540, 540}}, {268, 670}},
      {"beside the boards rather than over the menus above the sheet", {572, 75},
       {editor, view, {246, 93, 620, 875}, {406, 224, 300, 300}}, {706, 449}},
      {"below the boards, slid clear of the tool column, when their right has no room", {574, 75},
       {{157, 47, 967, 956}, {247, 94, 875, 875}, {247, 94, 620, 875}, {407, 224, 300, 300}},
       {247, 524}},
      {"below the boards rather than over the tool column left of them", {520, 221},
       {{300, 0, 980, 1000}, {389, 49, 889, 889}, {389, 49, 875, 875}, {556, 180, 540, 540}},
       {576, 720}},
      {"the lower right corner when nothing leaves room", {700, 600}, {desk, desk, desk, desk},
       {580, 424}},
      {"covering least of the boards when they leave no room", {520, 221},
       {desk, desk, desk, {519, 99, 360, 774}}, {0, 803}},
      {"pulled into the desktop when it is larger than it", {1400, 1100}, {desk, {}, {}, {}}, {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceBeside(desk, c.frame, c.areas), c.expected) << c.what;
}

// Each axis is limited on its own to the desktop less the decoration: a height of 1000 becomes
// 1024 - 60 = 964 while the width stays 946, and a width of 1300 becomes 1280 - 4 = 1276 while the
// height stays 500.
TEST(FitClient, WantedWhereTheDesktopHoldsItElseAsMuchAsItHolds) {
  const QRect desk(0, 0, 1280, 1024);
  struct Case {
    QSize wanted, decoration, expected;
  } cases[] = {
      {{946, 911}, {4, 60}, {946, 911}},
      {{946, 1000}, {4, 60}, {946, 964}},
      {{1300, 500}, {4, 60}, {1276, 500}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FitClient(c.wanted, c.decoration, desk), c.expected)
        << c.wanted.width() << "x" << c.wanted.height();
}

class DesktopTest : public ::testing::Test {
 protected:
  DesktopTest() : editor(CreateEditor(d, s, dialogs, printer, QString())), main(*editor) {}

  void SetUp() override {
    desk = QGuiApplication::primaryScreen()->availableGeometry();
    // A fatal failure in SetUp skips the test body, so no position is judged on a desktop of
    // another size.
    ASSERT_EQ(desk.size(), QSize(1280, 1024))
        << "needs QT_QPA_PLATFORM=offscreen:configfile=tests/data/desktop_1280x1024.json";
    CentreOnDesktop(main);
    main.show();
    // Positions are read only once the window is really on screen; before that its frame and the
    // mapping to desktop coordinates need not be final.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  }

  // The sheet of the current layout and its boards (with the stones' reach),
  // in desktop coordinates.
  QRect Sheet() const {
    return QRect(Child<SheetView>(main, "Image1")->mapToGlobal(QPoint(0, 0)),
                 QSize(LayoutOf(d).sheetWidth, LayoutOf(d).sheetHeight));
  }
  QRect Boards() const {
    // BoardKind holds the lines in its tens and the arrangement in its units, where 1 means one
    // board and the other values two. For 62 that is two boards of 6 lines, each 60 * 5 + 60 = 360
    // wide: five gaps and a reach of 30 on either side.
    const int lines = d.BoardKind / 10;
    const int side = 60 * (lines - 1) + 60;
    // An empty QRect united with the first board is that board. With two boards the result is
    // their bounding box, so the gap between them counts as covered too.
    QRect boards;
    for (int b = 0; b < (d.BoardKind % 10 == 1 ? 1 : 2); ++b)
      boards |=
          QRect(Child<SheetView>(main, "Image1")->mapToGlobal(QPoint(LayoutOf(d).x[b] - 30, LayoutOf(d).y[b] - 30)),
                QSize(side, side));
    return boards;
  }
  QRect InView() const {
    // The viewport leaves out the scroll bars, so a sheet inside this rectangle is visible in
    // full.
    const QWidget* view = Child<QScrollArea>(main, "ScrollBox1")->viewport();
    return QRect(view->mapToGlobal(QPoint(0, 0)), view->size());
  }
  // Whether the desktop beside the boards, on any side, holds frame.
  bool RoomBesideTheBoards(const QSize& frame) const {
    const QRect b = Boards();
    // QRect's right() and bottom() are the last pixel inside, so these differences are exactly the
    // free pixels on each side, and a frame of just that size still fits.
    return b.left() - desk.left() >= frame.width() || desk.right() - b.right() >= frame.width() ||
           b.top() - desk.top() >= frame.height() || desk.bottom() - b.bottom() >= frame.height();
  }
  // The tool window's place is fine: on the desktop, off the boards
  // wherever the desktop leaves room for it, and over the main window only
  // where the sheet is in view: its menus and the tool column stay free.
  void ExpectBeside(const QWidget& w, const std::string& what) const {
    const QRect framed = w.frameGeometry();
    EXPECT_TRUE(w.isVisible()) << what;
    EXPECT_TRUE(desk.contains(framed)) << what << " at " << Show(framed);
    // When no side of the boards has room, only visibility and staying on the desktop are
    // required.
    if (RoomBesideTheBoards(framed.size())) {
      EXPECT_FALSE(framed.intersects(Boards()))
          << what << " at " << Show(framed) << " covers the boards " << Show(Boards());
      const QRect overMain = framed.intersected(main.frameGeometry());
      EXPECT_TRUE(overMain.isEmpty() ||
                  (overMain.top() >= InView().top() && overMain.left() >= InView().left()))
          << what << " at " << Show(framed) << " covers the main window's controls beside "
          << Show(InView());
    }
  }

  // The order of the members matters: the constructor hands d, s, dialogs and printer to
  // CreateEditor, so they must exist before editor and outlive it, and main refers to the window
  // that editor owns.
  Diagram d;
  Settings s;
  ScriptedDialogs dialogs;
  PrinterHolder printer;
  std::unique_ptr<MainWindow> editor;
  MainWindow& main;
  QRect desk;
};

TEST_F(DesktopTest, EveryLayoutShowsItsWholeSheetWithoutScrolling) {
  for (int kind : {51, 52, 53, 61, 62, 71, 81, 91}) {
    main.NewDiagram(kind);
    // Lets the pending layout and resize events run, so the geometry below belongs to the new
    // kind.
    QCoreApplication::processEvents();
    const std::string what = "layout " + std::to_string(kind);
    EXPECT_TRUE(InView().contains(Sheet())) << what << ": " << Show(Sheet()) << " in " << Show(InView());
    EXPECT_FALSE(Child<QScrollArea>(main, "ScrollBox1")->horizontalScrollBar()->isVisible()) << what;
    EXPECT_FALSE(Child<QScrollArea>(main, "ScrollBox1")->verticalScrollBar()->isVisible()) << what;
    EXPECT_TRUE(desk.contains(main.frameGeometry())) << what << ": " << Show(main.frameGeometry());
  }
}

TEST_F(DesktopTest, PalettesAndTheBrailleWindowOpenBesideTheBoards) {
  struct Where {
    const char* what;
    QPoint at;  // the main window's frame corner; centred when negative
  } places[] = {{"centred", {-1, -1}}, {"at the left edge", {0, 0}}, {"at the right edge", {1280, 0}}};
  for (const Where& place : places) {
    // The wanted x of 1280 is cut back until the frame ends flush with the desktop; right() + 1 is
    // the full width, so a frame 965 wide would land at 1280 - 965 = 315.
    if (place.at.x() >= 0)
      main.move(std::min(place.at.x(), desk.right() + 1 - main.frameGeometry().width()), place.at.y());
    else
      CentreOnDesktop(main);
    for (int kind : {53, 62, 91}) {
      main.NewDiagram(kind);
      QCoreApplication::processEvents();
      const std::string what = std::string(place.what) + ", layout " + std::to_string(kind);
      Child<QRadioButton>(main, "NumRB")->setChecked(true);
      // Built() is dereferenced straight away, so checking the radio button must already have
      // created the palette, with no events processed in between.
      ExpectBeside(*main.Forms().numberPalette.Built(), what + ": numbered-stone palette");
      Child<QRadioButton>(main, "RadioButton1")->setChecked(true);
      ExpectBeside(*main.Forms().answerPalette.Built(), what + ": answer-mark palette");
      Child<QRadioButton>(main, "TenjiRB")->setChecked(true);
      QTest::mouseClick(Child<SheetView>(main, "Image1"), Qt::LeftButton, Qt::NoModifier, QPoint(102, 40));
      ExpectBeside(*main.Forms().brailleWriter.Built(), what + ": braille window");
      // Closing the braille window and going back to KuroRB gives the next layout the same
      // starting mode.
      main.Forms().brailleWriter.Built()->close();
      Child<QRadioButton>(main, "KuroRB")->setChecked(true);
    }
  }
}

}  // namespace
}  // namespace kelmo
