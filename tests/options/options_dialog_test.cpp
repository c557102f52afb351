// The options dialog driven by real key and mouse events beside the real
// main window: colours reach the sheet on 適用, the rim acts at the next
// redraw, keys and 太字 only when applied, and the font-size list.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "options/options_dialog.h"
#include "support/scripted_dialogs.h"
#include "support/child.h"

namespace {

// The dialog and the main window share one Settings object, so a test types into a box and then
// looks for the outcome in s, in a swatch or in the main window's picture. The order of the
// members matters: d, s and dialogs stand before main, and main before options, because each later
// one takes the earlier ones in its constructor. Destruction runs the other way round, so the
// dialog goes first.
class OptionsTest : public ::testing::Test {
 protected:
  OptionsTest() : main(d, s, dialogs, QString()), options(main, s, dialogs) {
    // The set takes a plain pointer to options; the dialog itself stays a member of the fixture,
    // which owns it.
    kelmo::FormSet set;
    set.options = &options;
    main.AttachForms(std::move(set));
  }
  template <class W>
  W* Find(const QString& name) const {
    W* w = options.findChild<W*>(name);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot stand in a
    // function that has a result.
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  // Replaces a box's text by typing, as the user would.
  void Type(const QString& box, const QString& text) {
    // A spin box of that name is tried first; otherwise the name has to belong to a line edit.
    // Backspace does the clearing by itself, so an empty text, for which keyClicks sends nothing,
    // still leaves a line edit empty.
    if (auto* spin = options.findChild<QSpinBox*>(box)) {
      spin->selectAll();
      QTest::keyClick(spin, Qt::Key_Backspace);
      QTest::keyClicks(spin, text);
      return;
    }
    auto* edit = Find<QLineEdit>(box);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }
  void Click(const QString& button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
  void Tick(QCheckBox* box) {
    // Aims at the tick mark near the left edge, at half height. A check box reacts to its mark and
    // label, and the middle of a wide one can lie beside both.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
  }
  QColor Swatch(const QString& row) const {
    // The swatch carries the row's name plus I, as in BoardI. One pixel, 11 in from the left and
    // the top, stands for its fill.
    return Find<QWidget>(row + QStringLiteral("I"))->grab().toImage().pixelColor(11, 11);
  }
  kelmo::Rgb Boxes(const QString& row) const {
    return {Find<QSpinBox>(row + "RE")->value(), Find<QSpinBox>(row + "GE")->value(),
            Find<QSpinBox>(row + "BE")->value()};
  }
  QColor Sheet(int x, int y) const { return main.SheetPicture().pixelColor(x, y); }

  kelmo::Diagram d;
  kelmo::Settings s;
  kelmo::ScriptedDialogs dialogs;
  kelmo::MainWindow main;
  kelmo::OptionsDialog options;
};

TEST_F(OptionsTest, RowChangeIsInEffectAtOnceAndReachesTheBoardOnApply) {
  main.NewDiagram(51);
  const int x = LayoutOf(d).x[0] - 20, y = LayoutOf(d).y[0] - 20;  // board square, off the lines
  ASSERT_EQ(Sheet(x, y), QColor(225, 150, 50));
  options.show();
  // No button is pressed between the typing and the next three checks, so the change in the
  // settings has to come from the boxes themselves.
  for (const char* box : {"BoardRE", "BoardGE", "BoardBE"}) Type(box, QStringLiteral("0"));
  EXPECT_EQ(s.Colors.Board, (kelmo::Rgb{0, 0, 0})) << "the scheme follows the boxes";
  EXPECT_EQ(Swatch("Board"), QColor(Qt::black)) << "the swatch follows at once";
  EXPECT_EQ(Sheet(x, y), QColor(225, 150, 50)) << "the sheet waits for a redraw";
  Click("Button4");
  EXPECT_EQ(Sheet(x, y), QColor(Qt::black)) << "適用 redraws the board";
}

TEST_F(OptionsTest, RimCheckBoxActsAtTheNextRedraw) {
  main.NewDiagram(51);
  d.Grid[0][2][2] = kelmo::kWhite;
  main.DrawDiagram();
  // 120 is two line spacings of 60, which is the centre of the stone at index 2, 2. Another 24 to
  // the right reaches the ring that is white without the rim and black with it.
  const int x = LayoutOf(d).x[0] + 120 + 24, y = LayoutOf(d).y[0] + 120;  // inside r 27, outside r 22
  ASSERT_EQ(Sheet(x, y), QColor(Qt::white));
  EXPECT_FALSE(kelmo::Child<QCheckBox>(options, "SiroWakuCB")->isChecked()) << "unticked at every start";
  options.show();
  Tick(kelmo::Child<QCheckBox>(options, "SiroWakuCB"));
  ASSERT_TRUE(options.WhiteRimChecked());
  main.DrawDiagram();
  EXPECT_EQ(Sheet(x, y), QColor(Qt::black)) << "rim in the black-stone colour";
  Tick(kelmo::Child<QCheckBox>(options, "SiroWakuCB"));
  main.DrawDiagram();
  EXPECT_EQ(Sheet(x, y), QColor(Qt::white)) << "rim gone again";
}

TEST_F(OptionsTest, AppliedKeysReachDotKeysAndTheirUpperPartners) {
  struct Case {
    const char* what;
    int dot;  // 0-based
    const char* typed;
    std::string key, upper;
  };
  // Where there is a key, the upper partner is the character 32 codes below it: a is 97 and gives
  // 65, which is A; Z is 90 and gives 58, the colon; 1 is 49 and gives 17, written \x11. An empty
  // key has an empty partner.
  const Case cases[] = {
      {"a letter", 0, "a", "a", "A"},
      {"an emptied box leaves the dot without a key", 2, "", "", ""},
      {"an upper-case letter is stored as typed", 3, "Z", "Z", ":"},
      {"a digit is stored as typed", 5, "1", "1", "\x11"},
  };
  options.show();
  for (const Case& c : cases) {
    // The boxes are numbered from 1 and the dots from 0, so dot 3 is typed into TN64E and read
    // back from DotKeys[3].
    Type(QStringLiteral("TN6%1E").arg(c.dot + 1), QString::fromLatin1(c.typed));
    Click("Button4");
    EXPECT_EQ(s.DotKeys[c.dot], c.key) << c.what;
    EXPECT_EQ(s.DotKeysUpper[c.dot], c.upper) << c.what;
  }
  // The cases change dots 0, 2, 3 and 5 in one dialog that is applied four times, and dot 1 must
  // come through all of that with its starting key.
  EXPECT_EQ(s.DotKeys[1], "d") << "untouched boxes keep their keys";
}

TEST_F(OptionsTest, CloseBoxDropsKeysAndBoldButKeepsColours) {
  options.show();
  Type("TN61E", "a");
  Tick(kelmo::Child<QCheckBox>(options, "BoldCB"));
  Type("WhiteRE", "0");
  // close() sends a close event, as the window's close box does, and returns true when the event
  // was accepted.
  ASSERT_TRUE(options.close());
  EXPECT_FALSE(options.isVisible());
  EXPECT_EQ(s.DotKeys[0], "f") << "key not applied";
  EXPECT_EQ(s.InkBold, 0) << "太字 not applied";
  EXPECT_EQ(s.Colors.White.r, 0) << "colours are in effect without 適用";
  // The dialog object is the same one, so the typed a and the tick would still be there unless
  // showing it refilled the boxes from the settings.
  options.show();
  EXPECT_EQ(Find<QLineEdit>("TN61E")->text(), "f") << "the stored key shows again";
  EXPECT_FALSE(kelmo::Child<QCheckBox>(options, "BoldCB")->isChecked());
}

TEST_F(OptionsTest, CloseButtonAppliesThenHides) {
  options.show();
  Type("TN61E", "a");
  Tick(kelmo::Child<QCheckBox>(options, "BoldCB"));
  // This way of closing applies first, unlike the close box: the key arrives with its upper
  // partner, and 太字 is stored as 1.
  Click("Button5");
  EXPECT_FALSE(options.isVisible());
  EXPECT_EQ(s.DotKeys[0], "a");
  EXPECT_EQ(s.DotKeysUpper[0], "A");
  EXPECT_EQ(s.InkBold, 1);
}

TEST_F(OptionsTest, ComingBackToTheDialogShowsTheStoredKey) {
  options.show();
  Type("TN62E", "x");
  // The event is sent by hand, so the test does not depend on the desktop activating a window. The
  // x was typed but not applied, so activation has to put the stored d back into the box.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&options, &activate);
  EXPECT_EQ(Find<QLineEdit>("TN62E")->text(), "d");
  EXPECT_EQ(s.DotKeys[1], "d");
}

TEST_F(OptionsTest, DefaultAndColourDialogSetTheRow) {
  options.show();
  // Red and blue are moved off their defaults first, so the button has something to restore.
  // Boxes, settings and swatch then have to agree on the result.
  Type("StarRE", "7");
  Type("StarBE", "99");
  Click("StarDefaultB");
  EXPECT_EQ(Boxes("Star"), (kelmo::Rgb{255, 255, 0})) << "ﾃﾞﾌｫﾙﾄに戻す shows the defaults";
  EXPECT_EQ(s.Colors.Star, (kelmo::Rgb{255, 255, 0}));
  EXPECT_EQ(Swatch("Star"), QColor(255, 255, 0)) << "yellow swatch";

  // The answer is set before the click, because the colour is asked for while the click is being
  // handled. An empty optional stands for Cancel.
  dialogs.PickColor(QColor(10, 20, 30));
  Click("BoardChooseB");
  EXPECT_EQ(Boxes("Board"), (kelmo::Rgb{10, 20, 30})) << "選択 confirmed";
  EXPECT_EQ(s.Colors.Board, (kelmo::Rgb{10, 20, 30}));
  dialogs.PickColor(std::nullopt);
  Click("BoardChooseB");
  EXPECT_EQ(s.Colors.Board, (kelmo::Rgb{10, 20, 30})) << "Cancel changes nothing";
  EXPECT_TRUE(dialogs.Exhausted());
}

TEST_F(OptionsTest, FontSizeListSetsInkFontSize) {
  options.show();
  QComboBox* list = kelmo::Child<QComboBox>(options, "SFSCB");
  ASSERT_EQ(list->currentText(), "１０");
  // Moves down one item at a time, with the number of items as the limit, so a missing entry fails
  // the check instead of looping for ever. The list shows full-width digits while the setting
  // holds the number 18.
  for (int i = 0; i < list->count() && list->currentText() != "１８"; ++i)
    QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(s.InkFontSize, 18);
}

TEST(OptionsCreationTest, SelectsTheItemShowingInkFontSize) {
  struct Case {
    int size;
    int index;
    const char* text;
  };
  // Sizes 17 and -3 have no item, and a combo box reports that as index -1 with an empty text. The
  // one-digit size 8 is written with a full-width space in front.
  const Case cases[] = {{8, 0, "　８"}, {18, 9, "１８"}, {20, 11, "２０"}, {17, -1, ""}, {-3, -1, ""}};
  for (const Case& c : cases) {
    kelmo::Diagram d;
    kelmo::Settings s;
    kelmo::ScriptedDialogs dialogs;
    kelmo::MainWindow main(d, s, dialogs, QString());
    // The size has to be in place before the dialog is built: the selection is checked straight
    // after construction, with no show() between.
    s.InkFontSize = c.size;
    kelmo::OptionsDialog options(main, s, dialogs);
    EXPECT_EQ(kelmo::Child<QComboBox>(options, "SFSCB")->currentIndex(), c.index) << "size " << c.size;
    EXPECT_EQ(kelmo::Child<QComboBox>(options, "SFSCB")->currentText(), QString::fromUtf8(c.text)) << "size " << c.size;
    EXPECT_EQ(s.InkFontSize, c.size) << "creation does not change the size " << c.size;
  }
}

TEST(OptionsCreationTest, OpensWithEverySwatchFilledAndHandEditedColoursClamped) {
  kelmo::Diagram d;
  kelmo::Settings s;
  kelmo::ScriptedDialogs dialogs;
  kelmo::MainWindow main(d, s, dialogs, QString());
  s.Colors.Board = {300, -5, 50};  // as a hand-edited settings file may hold
  kelmo::OptionsDialog options(main, s, dialogs);
  // grab() draws the widget even though the dialog is not shown in this test, so the colours have
  // to be there right after creation.
  auto swatch = [&](const char* row) {
    return options.findChild<QWidget*>(QString::fromLatin1(row) + "I")->grab().toImage().pixelColor(11, 11);
  };
  // A spin box starts at 0 and signals no change when it is set to 0, so a swatch filled by change
  // signals alone would stay empty for this row.
  EXPECT_EQ(swatch("Black"), QColor(Qt::black)) << "a row of zeros is filled too";
  EXPECT_EQ(swatch("Number"), QColor(0, 0, 255));
  EXPECT_EQ(s.Colors.Board, (kelmo::Rgb{255, 0, 50})) << "components kept within 0..255";
  EXPECT_EQ(swatch("Board"), QColor(255, 0, 50));
}

}  // namespace

// What the six key boxes show after 適用 is what they show at the next
// start, cleared boxes included.
TEST(OptionsRestartTest, AppliedKeysComeBackAsTheyWereShown) {
  // The directory outlives both runs, so the second one finds the settings file that the first one
  // left.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("Kelmo_Ruvo_110_Shokika.ini"));
  // Boxes 2 and 5 are left alone and keep d and k, which is why the expected row reads q, d,
  // nothing, a space, k and a hyphen.
  const struct {
    int box;
    const char* typed;
  } typed[] = {{3, ""}, {4, " "}, {1, "q"}, {6, "-"}};
  auto shownKeys = [](const kelmo::OptionsDialog& options) {
    QStringList keys;
    for (int k = 1; k <= 6; ++k)
      keys << options.findChild<QLineEdit*>(QStringLiteral("TN6%1E").arg(k))->text();
    return keys;
  };
  QStringList afterApply;
  {
    // This block is the first run of the program. Its objects are gone at the closing brace, so
    // the second run starts with new settings and can learn the keys from the file at path alone.
    kelmo::Diagram d;
    kelmo::Settings s;
    kelmo::ScriptedDialogs dialogs;
    kelmo::MainWindow main(d, s, dialogs, path);
    kelmo::OptionsDialog options(main, s, dialogs);
    kelmo::FormSet set;
    set.options = &options;
    main.AttachForms(std::move(set));
    options.show();
    for (const auto& t : typed) {
      auto* box = options.findChild<QLineEdit*>(QStringLiteral("TN6%1E").arg(t.box));
      box->selectAll();
      QTest::keyClick(box, Qt::Key_Backspace);
      QTest::keyClicks(box, QString::fromLatin1(t.typed));
    }
    QTest::mouseClick(kelmo::Child<QPushButton>(options, "Button4"), Qt::LeftButton);
    options.hide();
    options.show();  // activation shows what is stored
    afterApply = shownKeys(options);
    main.show();
    // Leaves the program as a user would; a false result would mean that the window refused to
    // close.
    ASSERT_TRUE(main.close());
  }
  EXPECT_EQ(afterApply, (QStringList{"q", "d", "", " ", "k", "-"}));
  kelmo::Diagram d;
  kelmo::Settings s;
  kelmo::ScriptedDialogs dialogs;
  kelmo::MainWindow main(d, s, dialogs, path);
  kelmo::OptionsDialog options(main, s, dialogs);
  options.show();
  EXPECT_EQ(shownKeys(options), afterApply);
}
