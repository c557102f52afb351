// What a screen reader finds in every window of the program, as start-up
// creates them: each control the Tab key reaches has a name of its own (not
// just its current value), Tab walks the controls in the order of the
// layout, and the strength bars of ３Ｄ印刷 are sliders the keys move.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>
#include <QTest>

#include "app/app_forms.h"
#include "app/main_window.h"
#include "options/help_window.h"
#include "options/options_dialog.h"
#include "palettes/answer_mark_palette.h"
#include "palettes/numbered_stone_palette.h"
#include "platform/printer_holder.h"
#include "print/colour_print_dialog.h"
#include "print/page_preview_dialog.h"
#include "print/printer_block.h"
#include "print/registration_dialog.h"
#include "print/tactile_print_dialog.h"
#include "support/scripted_dialogs.h"
#include "ui/sheet_view.h"
#include "writer/braille_writing_window.h"
#include "support/child.h"

namespace kelmo {
namespace {

// The box inside a spin box or a combo box is reached through its owner,
// which carries the name.
bool PartOfAnotherControl(const QWidget* w) {
  const QWidget* owner = w->parentWidget();
  return owner && (qobject_cast<const QAbstractSpinBox*>(owner) || qobject_cast<const QComboBox*>(owner));
}

bool TakesTab(const QWidget* w, const QWidget* window) {
  return w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) &&
         w->isEnabled() && !PartOfAnotherControl(w);
}

// What a screen reader calls the control: a button its text, anything else
// its accessible name or the label whose buddy it is. A box read out by its
// value alone has no name; a list box on Linux reports its current item as
// its name, so only a label names it.
QString NameOf(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  if (!a) return {};
  if (qobject_cast<QAbstractButton*>(w)) return a->text(QAccessible::Name).trimmed();
  if (!qobject_cast<QComboBox*>(w) && !w->accessibleName().trimmed().isEmpty()) return w->accessibleName().trimmed();
  for (const auto& relation : a->relations(QAccessible::Label))
    if (!relation.first->text(QAccessible::Name).trimmed().isEmpty())
      return relation.first->text(QAccessible::Name).trimmed();
  return {};
}

// The controls of window that Tab reaches and that have no name, in
// focus-chain order.
std::string Unnamed(QWidget* window) {
  QStringList unnamed;
  QWidget* w = window;
  int guard = 0;
  do {
    w = w->nextInFocusChain();
    if (!TakesTab(w, window)) continue;
    if (NameOf(w).isEmpty())
      unnamed << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
  } while (w != window && ++guard < 1000);
  return unnamed.join(QLatin1Char(' ')).toStdString();
}

class AccessibilityTest : public ::testing::Test {
 protected:
  AccessibilityTest() : editor(CreateEditor(d, s, dialogs, printer, QString())) { editor->NewDiagram(52); }

  // Shows window, gives it the keys and presses Tab until the focus comes
  // back to the first control: the object names in the order visited.
  QStringList TabWalk(QWidget* window, QWidget* first) {
    window->show();
    window->raise();
    window->activateWindow();
    first->setFocus();
    QStringList visited;
    if (!QTest::qWaitFor([first] { return QApplication::focusWidget() == first; }, 2000)) return visited;
    for (int k = 0; k < 60; ++k) {
      QWidget* now = QApplication::focusWidget();
      if (!now || (k > 0 && now == first)) break;
      visited << now->objectName();
      QTest::keyClick(now, Qt::Key_Tab);
    }
    window->hide();
    return visited;
  }

  Diagram d;
  Settings s;
  ScriptedDialogs dialogs;
  PrinterHolder printer;
  std::unique_ptr<MainWindow> editor;
};

TEST_F(AccessibilityTest, EveryFocusableControlOfEveryWindowHasAName) {
  FormSet& f = editor->Forms();
  PagePreviewDialog preview(QImage(200, 300, QImage::Format_RGB32), QStringLiteral("プレビュー"),
                            QStringLiteral("メモ"));
  QWidget* windows[] = {
      editor.get(), f.tactilePrint.Get(),  f.colourPrint.Get(),   f.brailleWriter.Get(), f.options.Get(),
      f.help.Get(), f.numberPalette.Get(), f.answerPalette.Get(), f.registration.Get(),  &preview};
  for (QWidget* w : windows) {
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Unnamed(w), "") << w->objectName().toStdString();
    // The text box inside a spin or list box is an object of its own to a
    // screen reader, which lands on it.
    for (QLineEdit* inner : w->findChildren<QLineEdit*>()) {
      if (!PartOfAnotherControl(inner)) continue;
      EXPECT_FALSE(inner->accessibleName().isEmpty())
          << w->objectName().toStdString() << " " << inner->parentWidget()->objectName().toStdString();
    }
    // A window is a frame or a dialog to it, never a filler.
    const QAccessible::Role role = QAccessible::queryAccessibleInterface(w)->role();
    EXPECT_TRUE(role == QAccessible::Window || role == QAccessible::Dialog) << w->objectName().toStdString();
  }
}

TEST_F(AccessibilityTest, NamesSayWhichControlItIs) {
  FormSet& f = editor->Forms();
  struct Case {
    QWidget* control;
    const char* name;
  } cases[] = {
      {Child<QSpinBox>(*editor, "TopE"), "上の余白 トップ"},
      {Child<QLineEdit>(*editor, "FileNameE"), "ファイル名"},
      {Child<SheetView>(*editor, "Image1"), "碁盤 五路盤×２ 縦"},
      {Child<StrengthBar>(*f.tactilePrint.Get(), kStrengthBarNames[0]), "印刷強度 点字"},
      {Child<StrengthBar>(*f.tactilePrint.Get(), kStrengthBarNames[5]), "印刷強度 碁盤の目"},
      {Child<QSpinBox>(*f.tactilePrint.Get(), "BusuUD"), "部数 ："},
      {Child<QLineEdit>(*f.tactilePrint.Get(), "DPIE"), "ＤＰＩ　："},
      {f.options.Get()->findChild<QWidget*>(QStringLiteral("WhiteGE")), "白石 緑"},
      {f.options.Get()->findChild<QWidget*>(QStringLiteral("NumberBE")), "番号 青"},
      {f.options.Get()->findChild<QWidget*>(QStringLiteral("TN63E")), "３の点のキー"},
      {f.options.Get()->findChild<QWidget*>(QStringLiteral("StarDefaultB")), "星の色をデフォルトに戻す"},
      {Child<QComboBox>(*f.colourPrint.Get(), "SayuuCB"), "位置　：　　　左右　："},
      {Child<QSpinBox>(*f.colourPrint.Get(), "ShouUD"), "倍率の小数点以下"},
      {Child<RomajiLineEdit>(*f.brailleWriter.Get(), "TenjiNyuuryokuM"), "点字にする文字"},
      {Child<QComboBox>(*f.brailleWriter.Get(), "TenjiKakikomiModeCB"), "入力方法"},
      {Child<QComboBox>(*editor, "HyoujiCB"), "表示"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.control, nullptr) << c.name;
    EXPECT_EQ(NameOf(c.control), QString::fromUtf8(c.name));
  }
}

// The options row by row: the colour boxes and buttons of each part, the six
// keys, then the boxes below them.
QStringList OptionsOrder() {
  QStringList order{"SiroWakuCB"};
  for (const char* part : {"Black", "White", "Board", "Line", "Star", "Number"})
    for (const char* control : {"RE", "GE", "BE", "ChooseB", "DefaultB"})
      order << QString::fromLatin1(part) + QString::fromLatin1(control);
  for (int k = 1; k <= 6; ++k) order << QStringLiteral("TN6%1E").arg(k);
  return order << "SFSCB" << "BoldCB" << "Button4" << "Button5";
}

TEST_F(AccessibilityTest, TabFollowsTheLayoutOfEachWindow) {
  MainWindow& main = *editor;
  FormSet& f = editor->Forms();
  QWidget* firstOption = f.options.Get()->findChild<QWidget*>(QStringLiteral("SiroWakuCB"));
  ASSERT_NE(firstOption, nullptr);
  struct Case {
    QWidget* window;
    QWidget* first;
    QStringList order;
  } cases[] = {
      // The file name along the top, the left column from トップ down (one
      // stop for the mode buttons: the arrows choose among them), the sheet
      // with its two boards.
      {&main, Child<QLineEdit>(main, "FileNameE"), {"FileNameE", "TopE", "KuroRB", "HyoujiCB", "Image1", "Image1"}},
      {f.tactilePrint.Get(),
       Child<StrengthBar>(*f.tactilePrint.Get(), kStrengthBarNames[0]),
       // One stop for 方式 (the arrows choose among its buttons); the 3D
       // printer's boxes only while it is chosen.
       {"TenjiI", "KuroishiI", "SiroishiI", "HosiI", "BangouI", "MeI", "ReliefPrinterRB", "BusuUD", "YousiSizeE",
        "PrintB", "PreviewB", "PrinterMeiE", "YousiE", "PrintMukiE", "DPIE", "Button1"}},
      {f.colourPrint.Get(),
       Child<QSpinBox>(*f.colourPrint.Get(), "BusuUD"),
       {"BusuUD", "YousiSizeE", "PrintB", "SumiHyoujiCB", "FontSizeCB", "PreviewB", "SeiUD", "ShouUD", "Edit1",
        "SayuuCB", "JyougeCB", "PrinterMeiE", "YousiE", "PrintMukiE", "DPIE", "Button1"}},
      {f.options.Get(), firstOption, OptionsOrder()},
      // Only the box of the input method chosen (here romaji).
      {f.brailleWriter.Get(),
       Child<QComboBox>(*f.brailleWriter.Get(), "TenjiKakikomiModeCB"),
       {"TenjiKakikomiModeCB", "SumiHyoujiCB", "TenjiNyuuryokuM"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TabWalk(c.window, c.first).join(QLatin1Char(' ')).toStdString(),
              c.order.join(QLatin1Char(' ')).toStdString())
        << c.window->objectName().toStdString();
}

TEST_F(AccessibilityTest, StrengthBarsAreSlidersTheKeysMove) {
  TactilePrintDialog& dialog = *editor->Forms().tactilePrint.Get();
  s.PrintStrength[1] = 4;
  const int first = s.PrintStrength[0];
  dialog.DrawStrengthBars();
  StrengthBar* bar = Child<StrengthBar>(dialog, kStrengthBarNames[1]);
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(bar);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::Slider);
  QAccessibleValueInterface* value = a->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->maximumValue().toInt(), 9);
  struct Case {
    Qt::Key key;
    int level;
  } cases[] = {{Qt::Key_Right, 5}, {Qt::Key_Up, 6}, {Qt::Key_Left, 5}, {Qt::Key_End, 9}, {Qt::Key_Right, 9},
               {Qt::Key_Home, 0}, {Qt::Key_Down, 0}};
  for (const Case& c : cases) {
    QTest::keyClick(bar, c.key);
    EXPECT_EQ(s.PrintStrength[1], c.level) << "after key " << c.key;
    EXPECT_EQ(value->currentValue().toInt(), c.level);
    EXPECT_EQ(a->text(QAccessible::Value), QString::number(c.level));
  }
  value->setCurrentValue(7);
  EXPECT_EQ(s.PrintStrength[1], 7) << "a screen reader sets the level as a click does";
  EXPECT_EQ(s.PrintStrength[0], first) << "the other bars keep theirs";
  // What a click draws: cells up to the level in its grey.
  const QImage& picture = bar->Picture();
  EXPECT_NE(picture.pixel(32 * 7 + 16, 8), qRgb(255, 255, 255));
  EXPECT_EQ(picture.pixel(32 * 8 + 16, 8), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace kelmo
