// The braille writing window with the real main window and real key events:
// its place and controls, the three input methods, the write position, the
// limits of the sheet and of the cell list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <sstream>
#include <string>

#include "app/form_set.h"
#include "app/main_window.h"
#include "braille/dot_notation.h"
#include "draw/sheet_drawing.h"
#include "support/scripted_dialogs.h"
#include "support/small_kana_cases.h"
#include "writer/braille_writing_window.h"
#include "writer/kanji_kana_input.h"
#include "support/child.h"
#include "ui/sheet_view.h"

namespace kelmo {
namespace {

enum { kRomaji = 0, kDirect = 1, kSixKey = 2, kKanjiKana = 3 };

// A click at (102, 40) snaps to (102, 36): the write position is (96, 27)
// and the first cell lands at (102, 36).
constexpr int kClickX = 102, kClickY = 40;
constexpr int kStartX = 96, kStartY = 27;

const QString kEdgeMessage = QStringLiteral("範囲を超えた分は記入できませんでした。");
const QString kFullMessage = QStringLiteral("これ以上点字を記入できません。");

class BrailleWritingWindowTest : public ::testing::Test {
 protected:
  explicit BrailleWritingWindowTest(std::string dictionary = kDefaultDictionaryDir)
      : main(d, s, dialogs, QString()), brailleWriter(main, d, main.Session(), s, dialogs, std::move(dictionary)) {
    FormSet set;
    set.brailleWriter = &brailleWriter;
    main.AttachForms(std::move(set));
    main.NewDiagram(91);
    Child<QRadioButton>(main, "TenjiRB")->setChecked(true);
  }

  // A board click in braille mode, and what the main window does after it.
  void Click(int method) {
    Child<QComboBox>(brailleWriter, "TenjiKakikomiModeCB")->setCurrentIndex(method);
    QTest::mouseClick(Child<SheetView>(main, "Image1"), Qt::LeftButton, Qt::NoModifier, QPoint(kClickX, kClickY));
    brailleWriter.ShowForWriting();
  }
  // Keys go where the window put the focus.
  QWidget* Focused() { return brailleWriter.focusWidget(); }
  void Type(const char* text) { QTest::keyClicks(Focused(), QString::fromLatin1(text)); }
  void Key(Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(Focused(), key, m); }

  // The written cells in dot notation, "1 12 14".
  std::string Written() const {
    std::string out;
    for (int k = 0; k < d.BrailleCellCount; ++k)
      out += (k ? " " : "") + DotNotation(d.BrailleCells[k].pattern);
    return out;
  }
  // Runs the event loop through the romaji pause; its length in ms, or -1
  // when nothing was written within a second.
  qint64 RunRomajiPause() {
    QElapsedTimer pause;
    pause.start();
    while (Child<QTimer>(brailleWriter, "Timer1")->isActive()) {
      if (pause.elapsed() > 1000) return -1;
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return pause.elapsed();
  }
  bool Red1(int x, int y) const { return QColor(main.SheetPicture().pixel(x, y)) == Red(); }

  Diagram d;
  Settings s;
  ScriptedDialogs dialogs;
  MainWindow main;
  kelmo::EditingSession& session = main.Session();
  BrailleWritingWindow brailleWriter;
};

std::vector<QString> Items(const QComboBox* box) {
  std::vector<QString> items;
  for (int k = 0; k < box->count(); ++k) items.push_back(box->itemText(k));
  return items;
}

// Where the window opens is tested on a desktop of known size (tests/screen).
TEST_F(BrailleWritingWindowTest, ControlsAtStart) {
  EXPECT_EQ(brailleWriter.windowTitle(), QStringLiteral("点字書き込み"));
  EXPECT_EQ(brailleWriter.size(), QSize(255, 67));
  EXPECT_EQ(Items(Child<QComboBox>(brailleWriter, "TenjiKakikomiModeCB")),
            (std::vector<QString>{"ローマ字変換入力", "カナ英数直接入力", "６点点字入力", "漢字かな"}));
  EXPECT_EQ(Items(Child<QComboBox>(brailleWriter, "SumiHyoujiCB")), (std::vector<QString>{"カナ", "アルファベット", "点字"}));
  EXPECT_EQ(Child<QComboBox>(brailleWriter, "TenjiKakikomiModeCB")->currentIndex(), kRomaji);
  EXPECT_EQ(Child<QComboBox>(brailleWriter, "SumiHyoujiCB")->currentIndex(), 2);
  EXPECT_EQ(Child<QLineEdit>(brailleWriter, "TN6M")->maxLength(), 100);
  EXPECT_FALSE(Child<QTimer>(brailleWriter, "Timer1")->isActive()) << "the timer sleeps while nothing waits";
}

TEST_F(BrailleWritingWindowTest, EachInputMethodHasItsHeightAndFocus) {
  struct Case {
    int method;
    int height;
    QWidget* focus;
  } cases[] = {{kDirect, 67, Child<RomajiLineEdit>(brailleWriter, "TenjiNyuuryokuM")},
               {kSixKey, 33, Child<QLineEdit>(brailleWriter, "TN6M")},
               {kKanjiKana, 93, Child<QLineEdit>(brailleWriter, "KanjiKanaM")},
               {kRomaji, 67, Child<RomajiLineEdit>(brailleWriter, "TenjiNyuuryokuM")}};
  brailleWriter.show();
  for (const Case& c : cases) {
    Child<RomajiLineEdit>(brailleWriter, "TenjiNyuuryokuM")->setText("x");
    Child<QLineEdit>(brailleWriter, "TN6M")->setText("y");
    Child<QComboBox>(brailleWriter, "TenjiKakikomiModeCB")->setCurrentIndex(c.method);
    const std::string what = "method " + std::to_string(c.method);
    EXPECT_EQ(brailleWriter.height(), c.height) << what;
    EXPECT_EQ(brailleWriter.focusWidget(), c.focus) << what;
    EXPECT_TRUE(Child<RomajiLineEdit>(brailleWriter, "TenjiNyuuryokuM")->text().isEmpty() &&
                Child<QLineEdit>(brailleWriter, "TN6M")->text().isEmpty())
        << what << ": both boxes cleared";
    EXPECT_GE(Child<QLineEdit>(brailleWriter, "TN6M")->geometry().top(), brailleWriter.height())
        << what << ": TN6M out of sight";
    EXPECT_EQ(Child<RomajiLineEdit>(brailleWriter, "TenjiNyuuryokuM")->geometry().bottom() < brailleWriter.height(),
              c.method != kSixKey)
        << what << ": text box shown only for typed text";
  }
}

TEST_F(BrailleWritingWindowTest, DisplayChoiceMirrorsTheMainWindowBothWays) {
  Child<QComboBox>(brailleWriter, "SumiHyoujiCB")->setCurrentIndex(0);
  EXPECT_EQ(Child<QComboBox>(main, "HyoujiCB")->currentIndex(), 0) << "chosen here, shown there";
  brailleWriter.SetDisplayIndex(1);
  EXPECT_EQ(Child<QComboBox>(brailleWriter, "SumiHyoujiCB")->currentIndex(), 1) << "chosen there, shown here";
  EXPECT_EQ(Child<QComboBox>(main, "HyoujiCB")->currentIndex(), 0) << "the main window's choice is not handed back";
}

TEST_F(BrailleWritingWindowTest, ClosingLeavesBrailleMode) {
  Click(kDirect);
  ASSERT_TRUE(Red1(kStartX, kStartY + 27)) << "write-position bar while writing";
  brailleWriter.close();
  EXPECT_EQ(session.EditMode, 0);
  EXPECT_FALSE(Child<QRadioButton>(main, "TenjiRB")->isChecked());
  EXPECT_EQ(session.WritePositionActive, 0);
  EXPECT_FALSE(Red1(kStartX, kStartY + 27)) << "redrawn without the bar";
  QTest::mouseClick(Child<SheetView>(main, "Image1"), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
  EXPECT_EQ(session.WriteX, kStartX) << "a board click no longer moves the write position";
}

TEST_F(BrailleWritingWindowTest, RomajiIsComposedAndWrittenShortlyAfterEnter) {
  Click(kRomaji);
  Type("gakkou");
  EXPECT_EQ(Child<RomajiLineEdit>(brailleWriter, "TenjiNyuuryokuM")->Composition(), QStringLiteral("ｶﾞｯｺｳ"));
  EXPECT_TRUE(Child<RomajiLineEdit>(brailleWriter, "TenjiNyuuryokuM")->text().isEmpty()) << "still composing";
  Key(Qt::Key_Return);
  EXPECT_EQ(Child<RomajiLineEdit>(brailleWriter, "TenjiNyuuryokuM")->text(), QStringLiteral("ｶﾞｯｺｳ"))
      << "Enter confirms";
  EXPECT_EQ(d.BrailleCellCount, 0) << "written only after the pause";
  EXPECT_GE(RunRomajiPause(), 4) << "about five ticks of 1 ms";
  EXPECT_EQ(Written(), "5 16 2 246 14");
  EXPECT_EQ(d.BrailleCells[0].x, kStartX + 6);
  EXPECT_EQ(d.BrailleCells[0].y, kStartY + 9);
  EXPECT_EQ(session.WriteX, kStartX + 5 * 18);
  EXPECT_EQ(session.Changed, 1);
  EXPECT_TRUE(Child<RomajiLineEdit>(brailleWriter, "TenjiNyuuryokuM")->text().isEmpty()) << "the box empties again";
}

TEST_F(BrailleWritingWindowTest, BackspaceEditsTheComposition) {
  Click(kRomaji);
  Type("kaz");
  EXPECT_EQ(Child<RomajiLineEdit>(brailleWriter, "TenjiNyuuryokuM")->Composition(), QStringLiteral("ｶz"));
  Key(Qt::Key_Backspace);
  Type("i");
  Key(Qt::Key_Return);
  ASSERT_GE(RunRomajiPause(), 0);
  EXPECT_EQ(Written(), "16 12") << "ｶｲ";
}

TEST_F(BrailleWritingWindowTest, AnInputMethodsCommitIsTakenAsItComes) {
  Click(kRomaji);
  Type("a");  // our own composition, then an input method takes over
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("がっこう"));
  QApplication::sendEvent(Child<RomajiLineEdit>(brailleWriter, "TenjiNyuuryokuM"), &commit);
  ASSERT_GE(RunRomajiPause(), 0);
  EXPECT_EQ(Written(), "1 5 16 2 246 14") << "ｱ kept, hiragana folded to ｶﾞｯｺｳ";
}

TEST_F(BrailleWritingWindowTest, DirectTextIsWrittenByEnter) {
  struct Case {
    const char* typed;
    const char* cells;
  } cases[] = {{"abc", "1 12 14"}, {"a b", "1 0 12"}, {"", ""}};
  for (const Case& c : cases) {
    d.BrailleCellCount = 0;
    session.Changed = false;
    Click(kDirect);
    Type(c.typed);
    QTest::qWait(10);
    EXPECT_EQ(d.BrailleCellCount, 0) << c.typed << ": nothing before Enter";
    Key(Qt::Key_Return);
    EXPECT_EQ(Written(), c.cells) << c.typed;
    EXPECT_EQ(session.WriteX, kStartX + 18 * d.BrailleCellCount) << c.typed;
    EXPECT_EQ(session.Changed, *c.typed ? 1 : 0) << c.typed;
    EXPECT_TRUE(Child<RomajiLineEdit>(brailleWriter, "TenjiNyuuryokuM")->text().isEmpty()) << c.typed;
  }
}

TEST_F(BrailleWritingWindowTest, ArrowKeysMoveTheWritePositionWithinBounds) {
  struct Case {
    const char* what;
    int x, y;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int toX, toY;
  } cases[] = {
      {"shift held", 100, 100, Qt::Key_Right, Qt::ShiftModifier, 100, 100},
      {"right one cell", 100, 100, Qt::Key_Right, Qt::NoModifier, 118, 100},
      {"right stops at the sheet's edge", 602, 100, Qt::Key_Right, Qt::NoModifier, 602, 100},
      {"right just before it", 601, 100, Qt::Key_Right, Qt::NoModifier, 619, 100},
      {"left", 34, 100, Qt::Key_Left, Qt::NoModifier, 16, 100},
      {"left not at 33", 33, 100, Qt::Key_Left, Qt::NoModifier, 33, 100},
      {"up", 100, 76, Qt::Key_Up, Qt::NoModifier, 100, 34},
      {"up not at 75", 100, 75, Qt::Key_Up, Qt::NoModifier, 100, 75},
      {"down", 100, 713, Qt::Key_Down, Qt::NoModifier, 100, 755},
      {"down not at 714", 100, 714, Qt::Key_Down, Qt::NoModifier, 100, 714},
  };
  Click(kDirect);
  for (const Case& c : cases) {
    session.WriteX = c.x;
    session.WriteY = c.y;
    Key(c.key, c.mods);
    EXPECT_EQ(QPoint(session.WriteX, session.WriteY), QPoint(c.toX, c.toY)) << c.what;
  }
  EXPECT_EQ(d.BrailleCellCount, 0) << "moving stores nothing";
  EXPECT_TRUE(Red1(session.WriteX, session.WriteY + 27)) << "redrawn with the bar, moved or not";

  Type("a");
  Key(Qt::Key_Right);
  EXPECT_EQ(session.WriteX, 100) << "no move while cells are pending";
}

TEST_F(BrailleWritingWindowTest, TheSheetsRightEdgeRefusesTheRest) {
  struct Case {
    int x;
    const char* cells;
  } cases[] = {{587, "1"}, {588, ""}};
  for (const Case& c : cases) {
    d.BrailleCellCount = 0;
    dialogs.messages.clear();
    Click(kDirect);
    session.WriteX = c.x;
    Type("ab");
    dialogs.AnswerMessage(Reply::Ok);
    Key(Qt::Key_Return);
    EXPECT_EQ(Written(), c.cells) << "WriteX " << c.x;
    EXPECT_EQ(dialogs.messages, QStringList{kEdgeMessage}) << "WriteX " << c.x;
    EXPECT_TRUE(Child<RomajiLineEdit>(brailleWriter, "TenjiNyuuryokuM")->text().isEmpty()) << "WriteX " << c.x;
  }
}

TEST_F(BrailleWritingWindowTest, TheCellListKeepsItsCapacity) {
  Click(kDirect);
  d.BrailleCellCount = 998;
  d.BrailleCells[997] = {1, 2, 63};
  Type("abc");
  dialogs.AnswerMessage(Reply::Ok);
  Key(Qt::Key_Return);
  EXPECT_EQ(d.BrailleCellCount, 1000) << "written up to the capacity";
  EXPECT_EQ(d.BrailleCells[999].pattern, PatternFromNotation("12")) << "a and b written, c refused";
  EXPECT_EQ(d.BrailleCells[997].pattern, 63) << "earlier cells untouched";
  EXPECT_EQ(dialogs.messages, QStringList{kFullMessage});
}

TEST_F(BrailleWritingWindowTest, TextTooLongForTheConverterIsRefusedWhole) {
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {{"256 bytes", std::string(256, 'a')}, {"258 cells from 129 bytes", std::string(129, '=')}};
  for (const Case& c : cases) {
    dialogs.messages.clear();
    session.Changed = false;
    Click(kDirect);
    Type(c.text.c_str());
    dialogs.AnswerMessage(Reply::Ok);
    Key(Qt::Key_Return);
    EXPECT_EQ(dialogs.messages, QStringList{kFullMessage}) << c.what;
    EXPECT_EQ(d.BrailleCellCount, 0) << c.what;
    EXPECT_EQ(session.Changed, 0) << c.what;
    EXPECT_EQ(Child<RomajiLineEdit>(brailleWriter, "TenjiNyuuryokuM")->text().size(), static_cast<int>(c.text.size()))
        << c.what << ": the text stays to be shortened";
  }
}

// Japanese as an input method commits it into the 漢字かな box.
void Commit(QWidget* box, const QString& text) {
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(box, &commit);
}

TEST_F(BrailleWritingWindowTest, SmallKanaWithoutASoundAreWrittenFullSize) {
  for (const testing::SmallKanaCase& c : testing::kSmallKanaCases) {
    for (const int method : {kDirect, kKanjiKana}) {
      d.BrailleCellCount = 0;
      Click(method);
      Commit(Focused(), QString::fromUtf8(c.text));
      Key(Qt::Key_Return);
      EXPECT_EQ(Written(), method == kDirect ? c.cells : c.japaneseCells) << c.text << " method " << method;
      EXPECT_TRUE(Child<QLabel>(brailleWriter, "UnwritableLine")->isHidden()) << c.text << ": nothing left out";
    }
  }
}

// What braille cannot write is named under the box while it is there, for
// the eye and for the screen reader, and the line goes with it.
TEST_F(BrailleWritingWindowTest, TheStatusLineNamesWhatCannotBeWritten) {
  const struct {
    int method;
    const char* text;
    const char* named;  // "" for a hidden line
    const char* cells;
  } cases[] = {
      {kDirect, "a漢b字漢", "点字にできない文字: 漢 字", "1 12"},
      {kDirect, "a゛", "点字にできない文字: ﾞ", "1"},
      {kDirect, "ab", "", "1 12"},
      {kKanjiKana, "黒※", "点字にできない文字: ※", "146 245"},
  };
  for (const auto& c : cases) {
    d.BrailleCellCount = 0;
    Click(c.method);
    const int height = brailleWriter.height();
    Commit(Focused(), QString::fromUtf8(c.text));
    const bool named = *c.named != 0;
    EXPECT_EQ(Child<QLabel>(brailleWriter, "UnwritableLine")->isVisible(), named) << c.text;
    EXPECT_EQ(Child<QLabel>(brailleWriter, "UnwritableLine")->text().toStdString(), c.named) << c.text;
    EXPECT_EQ(brailleWriter.height(), height + (named ? 18 : 0)) << c.text << ": the window makes room for it";
    EXPECT_GE(Child<QLineEdit>(brailleWriter, "TN6M")->geometry().top(), brailleWriter.height()) << c.text << ": TN6M out of sight";
    Key(Qt::Key_Return);
    EXPECT_EQ(Written(), c.cells) << c.text;
    EXPECT_FALSE(Child<QLabel>(brailleWriter, "UnwritableLine")->isVisible()) << c.text << ": gone with the text";
    EXPECT_EQ(brailleWriter.height(), height) << c.text;
  }
}

TEST_F(BrailleWritingWindowTest, KanjiKanaShowsTheReadingLiveAndEnterWritesIt) {
  Click(kKanjiKana);
  ASSERT_EQ(Focused(), Child<QLineEdit>(brailleWriter, "KanjiKanaM"));
  EXPECT_TRUE(Child<QLineEdit>(brailleWriter, "YomiM")->isVisible());
  EXPECT_FALSE(Child<RomajiLineEdit>(brailleWriter, "TenjiNyuuryokuM")->isVisible());
  Commit(Focused(), QStringLiteral("白を"));
  EXPECT_EQ(Child<QLineEdit>(brailleWriter, "YomiM")->text(), QStringLiteral("シロヲ"));
  QInputMethodEvent composing(QStringLiteral("とってくだ"), {});
  QApplication::sendEvent(Focused(), &composing);
  EXPECT_EQ(Child<QLineEdit>(brailleWriter, "YomiM")->text(), QStringLiteral("シロヲ")) << "read only once committed";
  Commit(Focused(), QStringLiteral("取ってください"));
  EXPECT_EQ(Child<QLineEdit>(brailleWriter, "YomiM")->text(), QStringLiteral("シロヲ トッテ クダサイ"));
  EXPECT_EQ(d.BrailleCellCount, 0) << "nothing written before Enter";
  Key(Qt::Key_Return);
  EXPECT_EQ(Written(), "1256 245 35 0 2345 2 12345 0 146 5 135 156 12");
  EXPECT_EQ(d.BrailleCells[0].x, kStartX + 6);
  EXPECT_EQ(session.WriteX, kStartX + 13 * 18);
  EXPECT_TRUE(Child<QLineEdit>(brailleWriter, "KanjiKanaM")->text().isEmpty() &&
              Child<QLineEdit>(brailleWriter, "YomiM")->text().isEmpty());
  EXPECT_EQ(Focused(), Child<QLineEdit>(brailleWriter, "KanjiKanaM"));
}

TEST_F(BrailleWritingWindowTest, KanjiKanaWritesTheReadingAsTheUserEditedIt) {
  Click(kKanjiKana);
  Commit(Focused(), QStringLiteral("黒先"));
  QLineEdit* reading = Child<QLineEdit>(brailleWriter, "YomiM");
  ASSERT_EQ(reading->text(), QStringLiteral("クロセン"));
  reading->setFocus();
  QTest::keyClick(reading, Qt::Key_End);
  QTest::keyClick(reading, Qt::Key_Backspace);  // クロセ
  QTest::keyClicks(reading, QStringLiteral(" 1"));
  QTest::keyClick(reading, Qt::Key_Return);
  EXPECT_EQ(Written(), "146 245 12456 0 3456 1");
}

TEST_F(BrailleWritingWindowTest, KanjiKanaTooLongForTheConverterIsRefusedWhole) {
  Click(kKanjiKana);
  Commit(Focused(), QStringLiteral("黒先白死").repeated(30));
  dialogs.AnswerMessage(Reply::Ok);
  Key(Qt::Key_Return);
  EXPECT_EQ(dialogs.messages, QStringList{kFullMessage});
  EXPECT_EQ(d.BrailleCellCount, 0);
  EXPECT_FALSE(Child<QLineEdit>(brailleWriter, "YomiM")->text().isEmpty()) << "the reading stays to be shortened";
}

// The editor on a machine whose dictionary is missing.
class BrailleWritingWithoutDictionary : public BrailleWritingWindowTest {
 protected:
  BrailleWritingWithoutDictionary() : BrailleWritingWindowTest("/nonexistent/mecab/dic") {}
};

TEST_F(BrailleWritingWithoutDictionary, KanjiKanaSaysSoOnceAndEveryMethodStillWrites) {
  const QStringList once{QStringLiteral("読みの辞書（/nonexistent/mecab/dic）を開けませんでした。")};
  dialogs.AnswerMessage(Reply::Ok);
  Click(kKanjiKana);
  EXPECT_EQ(dialogs.messages, once);
  Commit(Focused(), QStringLiteral("黒先"));
  EXPECT_TRUE(Child<QLineEdit>(brailleWriter, "YomiM")->text().isEmpty());
  // The reading typed by hand is written.
  QLineEdit* reading = Child<QLineEdit>(brailleWriter, "YomiM");
  reading->setFocus();
  Commit(reading, QStringLiteral("クロセン"));
  QTest::keyClick(reading, Qt::Key_Return);
  EXPECT_EQ(Written(), "146 245 12456 356");
  // The other methods as ever, and 漢字かな chosen again says nothing more.
  Click(kDirect);
  Type("ab");
  Key(Qt::Key_Return);
  EXPECT_EQ(Written(), "146 245 12456 356 1 12");
  Click(kKanjiKana);
  EXPECT_EQ(dialogs.messages, once);
  EXPECT_TRUE(dialogs.Exhausted());
}

TEST(KanjiKanaInput, AMissingDictionaryIsOneMessageAndNoReading) {
  QWidget window;
  int changes = 0;
  KanjiKanaInput input(&window, 38, [&] { ++changes; }, "/nonexistent/mecab/dic");
  input.SetVisible(true);
  input.TextBox()->setText(QStringLiteral("白"));  // read before Prepare: no reading, no crash
  EXPECT_TRUE(input.ReadingBox()->text().isEmpty());
  EXPECT_EQ(input.Prepare(), "読みの辞書（/nonexistent/mecab/dic）を開けませんでした。");
  EXPECT_EQ(input.Prepare(), "") << "said once";
  Commit(input.TextBox(), QStringLiteral("黒先"));
  EXPECT_TRUE(input.ReadingBox()->text().isEmpty());
  input.ReadingBox()->setText(QStringLiteral("クロセン"));  // the reading can still be typed by hand
  EXPECT_EQ(changes, 1);
}

// Six-key events on the focused box: "vF" key F down, "^F" up, "_" for Space,
// a trailing "*" marks an auto-repeated event; "Enter" and "Back" are
// clicks of those keys.
void Play(QWidget* box, const std::string& events) {
  std::istringstream in(events);
  for (std::string e; in >> e;) {
    if (e == "Enter" || e == "Back") {
      QTest::keyClick(box, e == "Enter" ? Qt::Key_Return : Qt::Key_Backspace);
      continue;
    }
    const bool space = e[1] == '_';
    const int key = space ? Qt::Key_Space : Qt::Key_A + (e[1] - 'A');
    const QString text = space ? QStringLiteral(" ") : QString(QChar(e[1] - 'A' + 'a'));
    QKeyEvent event(e[0] == 'v' ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, text,
                    e.back() == '*');
    QApplication::sendEvent(box, &event);
  }
}

TEST_F(BrailleWritingWindowTest, SixKeyChordsAreWrittenByEnterOrSpace) {
  struct Case {
    const char* what;
    const char* events;
    const char* cells;
    int pending;
  } cases[] = {
      {"F and J together", "vF vJ ^J ^F Enter", "14", 0},
      {"F released before J", "vF vJ ^F ^J Enter", "14", 0},
      {"a chord waits for Enter", "vF ^F", "", 1},
      {"F then D", "vF ^F vD ^D Enter", "1 2", 0},
      {"Space adds a blank", "vF vD ^D ^F v_ ^_", "12 0", 0},
      {"Space alone", "v_ ^_", "0", 0},
      {"Backspace drops the last chord", "vF ^F vD ^D Back Enter", "1", 0},
      {"a held key's repeats neither end nor make a chord", "vF ^F* vF* vJ ^J ^F* vF* ^F Enter", "14", 0},
      {"other letters are no chord keys", "vF vA ^A vD ^D ^F Enter", "12", 0},
  };
  for (const Case& c : cases) {
    d.BrailleCellCount = 0;
    Click(kSixKey);
    ASSERT_EQ(Focused(), Child<QLineEdit>(brailleWriter, "TN6M"));
    Play(Focused(), c.events);
    EXPECT_EQ(Written(), c.cells) << c.what;
    EXPECT_EQ(brailleWriter.PendingCount(), c.pending) << c.what;
    EXPECT_EQ(session.WriteX, kStartX + 18 * d.BrailleCellCount) << c.what;
    EXPECT_TRUE(Child<QLineEdit>(brailleWriter, "TN6M")->text().isEmpty()) << c.what << ": chord letters thrown away";
  }
}

TEST_F(BrailleWritingWindowTest, PendingChordsArePreviewedInRed) {
  Click(kSixKey);
  Play(Focused(), "vF vJ ^F ^J vD ^D");
  // Dot 1 of pending cell i is centred at (WriteX + 18 i + 2, WriteY + 4).
  const int x0 = kStartX + 2, y0 = kStartY + 4;
  EXPECT_TRUE(Red1(x0, y0)) << "cell 0 dot 1";
  EXPECT_TRUE(Red1(x0 + 7, y0)) << "cell 0 dot 4";
  EXPECT_FALSE(Red1(x0, y0 + 8)) << "cell 0 has no dot 2";
  EXPECT_TRUE(Red1(x0 + 18, y0 + 8)) << "cell 1 dot 2";
  Key(Qt::Key_Backspace);
  EXPECT_EQ(brailleWriter.PendingCount(), 1);
  EXPECT_FALSE(Red1(x0 + 18, y0 + 8)) << "its preview is gone";
  EXPECT_TRUE(Red1(x0, y0)) << "the other preview stays";
  Key(Qt::Key_Backspace);
  Key(Qt::Key_Backspace);
  EXPECT_EQ(brailleWriter.PendingCount(), 0) << "Backspace with nothing pending does nothing";
  EXPECT_EQ(session.WriteX, kStartX);
}

TEST_F(BrailleWritingWindowTest, ChordKeysComeFromTheSettings) {
  s.DotKeys[0] = "a";
  RebuildDotKeysUpper(s);
  Click(kSixKey);
  Play(Focused(), "vF ^F vA ^A Enter");
  EXPECT_EQ(Written(), "1") << "A is dot 1, F no longer";
}

TEST_F(BrailleWritingWindowTest, ChordsBeyondTheBufferAreNotKept) {
  Click(kSixKey);
  std::string events;
  for (int k = 0; k < 257; ++k) events += "vD ^D ";
  Play(Focused(), events);
  EXPECT_EQ(brailleWriter.PendingCount(), 256);
}

}  // namespace
}  // namespace kelmo

namespace kelmo {
namespace {

class BrailleWritingKeysTest : public BrailleWritingWindowTest {
 protected:
  void SetUp() override {
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  }
  void Activate(QWidget& w) {
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }
  void ClosePopups() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }
};

TEST_F(BrailleWritingKeysTest, KeysWithCtrlAltOrMetaAreNeverTextNorDots) {
  struct Command {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {{Qt::Key_S, Qt::AltModifier},   // 保存's letter
              {Qt::Key_F, Qt::AltModifier},   // dot 1 with Alt
              {Qt::Key_D, Qt::ControlModifier},
              {Qt::Key_K, Qt::MetaModifier},
              {Qt::Key_J, Qt::ControlModifier | Qt::AltModifier},
              {Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier}};
  for (int method : {kRomaji, kDirect, kSixKey}) {
    Click(method);
    for (const Command& k : keys) {
      Activate(brailleWriter);
      QTest::keyClick(Focused(), k.key, k.modifiers);
      ClosePopups();
    }
    const std::string what = "method " + std::to_string(method);
    EXPECT_EQ(Child<RomajiLineEdit>(brailleWriter, "TenjiNyuuryokuM")->text(), QString()) << what;
    EXPECT_EQ(Child<RomajiLineEdit>(brailleWriter, "TenjiNyuuryokuM")->Composition(), QString()) << what;
    EXPECT_EQ(Child<QLineEdit>(brailleWriter, "TN6M")->text(), QString()) << what;
    EXPECT_EQ(brailleWriter.PendingCount(), 0) << what;
    Activate(brailleWriter);
    Key(Qt::Key_Return);
    RunRomajiPause();  // whatever waited would be written now
    EXPECT_EQ(Written(), "") << what << ": no stray cell";
  }
}

TEST_F(BrailleWritingKeysTest, AChordPressedPlainlyStillEndsWhenAModifierCameDown) {
  Click(kSixKey);
  Activate(brailleWriter);
  QTest::keyPress(Focused(), Qt::Key_F);
  QTest::keyPress(Focused(), Qt::Key_Control, Qt::ControlModifier);
  QTest::keyRelease(Focused(), Qt::Key_F, Qt::ControlModifier);
  QTest::keyRelease(Focused(), Qt::Key_Control);
  EXPECT_EQ(brailleWriter.PendingCount(), 1) << "dot 1 pending";
  Key(Qt::Key_Return);
  EXPECT_EQ(Written(), "1");
}

TEST_F(BrailleWritingKeysTest, TheMainWindowsMenuKeysWorkFromHere) {
  Click(kDirect);
  Activate(brailleWriter);
  QTest::keyClick(Focused(), Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(main.menuBar()->activeAction(), Child<QMenu>(main, "SaveM")->menuAction()) << "Alt+S opens 保存";
  ClosePopups();

  Activate(brailleWriter);
  dialogs.ChooseFile(QString());  // the open dialog, cancelled
  QTest::keyClick(Focused(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(dialogs.titles, QStringList{QStringLiteral("ＫＥＬファイルを開く")}) << "Ctrl+O opens";
  EXPECT_EQ(Written(), "");
}

}  // namespace
}  // namespace kelmo
