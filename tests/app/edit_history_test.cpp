// Undo and redo with the real main window, the real braille window and key
// events only: every step taken back gives the diagram as it was before it,
// every step redone the diagram after it; the menu says what it undoes;
// saving and undoing back to the saved state decide the save question.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "app/edit_history.h"
#include "app/form_set.h"
#include "app/main_window.h"
#include "support/scripted_dialogs.h"
#include "ui/sheet_view.h"
#include "writer/braille_writing_window.h"
#include "support/child.h"

namespace kelmo {
namespace {

struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

bool SameDocument(const Diagram& a, const Diagram& b) {
  if (a.TopMargin != b.TopMargin || LayoutOf(a).y[0] != LayoutOf(b).y[0] || a.BrailleCellCount != b.BrailleCellCount)
    return false;
  for (int k = 0; k < kCellCapacity; ++k) {
    const BrailleCell &p = a.BrailleCells[k], &q = b.BrailleCells[k];
    if (p.x != q.x || p.y != q.y || p.pattern != q.pattern) return false;
  }
  for (int bd = 0; bd < 2; ++bd)
    for (int i = 0; i < kMaxLines; ++i)
      for (int j = 0; j < kMaxLines; ++j)
        if (a.Grid[bd][i][j] != b.Grid[bd][i][j]) return false;
  return true;
}

class EditHistoryTest : public ::testing::Test {
 protected:
  EditHistoryTest() : main(d, s, dialogs, QString()), brailleWriter(main, d, main.Session(), s, dialogs) {
    FormSet set;
    set.brailleWriter = &brailleWriter;
    main.AttachForms(std::move(set));
    main.show();
    QApplication::setActiveWindow(&main);
    Child<QComboBox>(brailleWriter, "TenjiKakikomiModeCB")->setCurrentIndex(1);  // direct text: written by Enter
  }

  void Press(QWidget* w, const std::vector<Key>& keys) {
    for (const Key& k : keys) QTest::keyClick(w, k.key, k.modifiers);
  }
  void OnSheet(const std::vector<Key>& keys) { Press(Child<SheetView>(main, "Image1"), keys); }
  void Undo() { QTest::keyClick(Child<SheetView>(main, "Image1"), Qt::Key_Z, Qt::ControlModifier); }
  void Redo(int k) {
    // Both redo keys.
    if (k % 2 == 0)
      QTest::keyClick(Child<SheetView>(main, "Image1"), Qt::Key_Y, Qt::ControlModifier);
    else
      QTest::keyClick(Child<SheetView>(main, "Image1"), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  }

  Diagram d;
  Settings s;
  ScriptedDialogs dialogs;
  MainWindow main;
  BrailleWritingWindow brailleWriter;
  EditingSession& session = main.Session();
};

TEST_F(EditHistoryTest, EveryStepUndoesToTheDiagramBeforeItAndRedoesToTheOneAfter) {
  main.NewDiagram(51);
  struct Step {
    const char* what;
    std::function<void()> edit;
    const char* undoText;
  };
  const std::vector<Step> steps = {
      {"black stone", [&] { OnSheet({{Qt::Key_Space}}); }, "元に戻す: 黒石(&U)"},
      {"numbered 1",
       [&] {
         OnSheet({{Qt::Key_N}, {Qt::Key_Right}, {Qt::Key_Space}});
       },
       "元に戻す: 黒 1(&U)"},
      {"numbered 2",
       [&] {
         OnSheet({{Qt::Key_Right}, {Qt::Key_Space}});
       },
       "元に戻す: 白 2(&U)"},
      {"erase the 2", [&] { OnSheet({{Qt::Key_Delete}}); }, "元に戻す: 消去(&U)"},
      {"top margin up twice, one step",
       [&] {
         Press(Child<QSpinBox>(main, "TopE"), {{Qt::Key_Up}, {Qt::Key_Up}});
       },
       "元に戻す: トップ(&U)"},
      {"braille written in one step",
       [&] {
         OnSheet({{Qt::Key_T}, {Qt::Key_Down}, {Qt::Key_Space}});  // the caption line
         OnSheet({{Qt::Key_Space}});                              // the point
         QTest::keyClicks(Child<RomajiLineEdit>(brailleWriter, "TenjiNyuuryokuM"), QStringLiteral("abc"));
         QTest::keyClick(Child<RomajiLineEdit>(brailleWriter, "TenjiNyuuryokuM"), Qt::Key_Return);
       },
       "元に戻す: 点字の書き込み(&U)"},
      {"a cell and the point erased", [&] { OnSheet({{Qt::Key_Delete}}); }, "元に戻す: 消去(&U)"},
      {"white stone",
       [&] {
         OnSheet({{Qt::Key_W}, {Qt::Key_PageDown}, {Qt::Key_Return}});
       },
       "元に戻す: 白石(&U)"},
      {"answer mark over the white stone",
       [&] {
         OnSheet({{Qt::Key_A}, {Qt::Key_3}, {Qt::Key_Space}});
       },
       "元に戻す: 解答 黒 3(&U)"},
  };
  std::vector<Diagram> after{d};
  std::vector<int> modes{session.EditMode};
  for (const Step& st : steps) {
    const int before = main.History().Stack().index();
    st.edit();
    EXPECT_EQ(main.History().Stack().index(), before + 1) << st.what << ": one step";
    EXPECT_EQ(Child<QAction>(main, "UndoM")->text(), QString::fromUtf8(st.undoText)) << st.what;
    EXPECT_EQ(session.Changed, 1) << st.what;
    after.push_back(d);
    modes.push_back(session.EditMode);
  }
  ASSERT_EQ(d.BrailleCellCount, 2) << "abc written, the first cell erased again";
  ASSERT_EQ(d.TopMargin, 170);

  for (size_t n = steps.size(); n > 0; --n) {
    Undo();
    EXPECT_TRUE(SameDocument(d, after[n - 1])) << "undoing " << steps[n - 1].what;
  }
  EXPECT_EQ(Child<QSpinBox>(main, "TopE")->value(), 160) << "the box shows the margin given back";
  EXPECT_EQ(session.EditMode, 101) << "the number given back with the stones";
  EXPECT_TRUE(Child<QRadioButton>(main, "NumRB")->isChecked());
  EXPECT_EQ(session.Changed, 0) << "back at the new diagram: nothing to save";
  EXPECT_FALSE(Child<QAction>(main, "UndoM")->isEnabled());
  EXPECT_EQ(Child<QAction>(main, "UndoM")->text(), QStringLiteral("元に戻す(&U)"));
  EXPECT_EQ(Child<QAction>(main, "RedoM")->text(), QStringLiteral("やり直し: 黒石(&R)"));

  for (size_t n = 1; n <= steps.size(); ++n) {
    Redo(static_cast<int>(n));
    EXPECT_TRUE(SameDocument(d, after[n])) << "redoing " << steps[n - 1].what;
    if (n == 2 || n == 3) {
      EXPECT_EQ(session.EditMode, modes[n]) << "the number moves on again";
    }
  }
  EXPECT_EQ(Child<QSpinBox>(main, "TopE")->value(), 170);
}

TEST_F(EditHistoryTest, SavingMarksTheStateWithoutAQuestion) {
  QTemporaryDir dir;
  main.NewDiagram(91);
  OnSheet({{Qt::Key_Space}, {Qt::Key_Right}, {Qt::Key_Space}});
  dialogs.ChooseFile(dir.filePath(QStringLiteral("saved.kel")));
  ASSERT_TRUE(main.SaveAs());
  EXPECT_EQ(session.Changed, 0);
  OnSheet({{Qt::Key_Right}, {Qt::Key_Space}});
  EXPECT_EQ(session.Changed, 1);
  Undo();
  EXPECT_EQ(session.Changed, 0) << "undone back to the saved diagram";
  Undo();
  EXPECT_EQ(session.Changed, 1) << "undone past it";
  Redo(0);
  EXPECT_EQ(session.Changed, 0);
  dialogs.ChooseFile(QString());  // 開く cancelled: no save question before it
  main.OpenChosenFile();
  EXPECT_TRUE(dialogs.Exhausted());

  Child<QSpinBox>(main, "TopE")->setFocus();
  ASSERT_TRUE(main.OpenPath(dir.filePath(QStringLiteral("saved.kel")).toStdString()));
  EXPECT_EQ(QApplication::focusWidget(), Child<SheetView>(main, "Image1")) << "the opened sheet has the keys";
  EXPECT_FALSE(Child<QAction>(main, "UndoM")->isEnabled()) << "an opened file starts a history of its own";
  EXPECT_EQ(session.PointCursor.board, 0);
  EXPECT_EQ(session.PointCursor.column, 0);
  EXPECT_EQ(session.PointCursor.row, 0);
}

// Another window gets the keys once the desktop has activated it.
bool FocusReaches(QWidget* w) {
  return QTest::qWaitFor([w] { return QApplication::focusWidget() == w; }, 2000);
}

TEST_F(EditHistoryTest, BrailleWrittenFromTheKeyboardAloneIsOneStepToUndo) {
  main.NewDiagram(91);
  // The keys always go to the widget that has the focus, as a user's do.
  auto keys = [](const std::vector<Key>& seq) {
    for (const Key& k : seq) QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
  };
  keys({{Qt::Key_T}, {Qt::Key_Right}, {Qt::Key_Down}, {Qt::Key_Space}});
  ASSERT_TRUE(FocusReaches(Child<RomajiLineEdit>(brailleWriter, "TenjiNyuuryokuM")))
      << "Space in 点字 mode opens the braille window for the keys";
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab1"));
  keys({{Qt::Key_Return}});
  const int written = d.BrailleCellCount;
  ASSERT_GE(written, 3) << "ab1 written";
  const Diagram withBraille = d;
  keys({{Qt::Key_Escape}});
  ASSERT_TRUE(FocusReaches(Child<SheetView>(main, "Image1"))) << "Esc gives the keys back to the sheet";
  EXPECT_TRUE(brailleWriter.isVisible()) << "and leaves the window open";
  keys({{Qt::Key_Z, Qt::ControlModifier}});
  EXPECT_EQ(d.BrailleCellCount, 0) << "one undo takes back the whole write";
  keys({{Qt::Key_Y, Qt::ControlModifier}});
  EXPECT_TRUE(SameDocument(d, withBraille));
  keys({{Qt::Key_F6}});
  ASSERT_TRUE(FocusReaches(Child<RomajiLineEdit>(brailleWriter, "TenjiNyuuryokuM")))
      << "F6 from the sheet goes back to the braille window";
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("c"));
  keys({{Qt::Key_Return}, {Qt::Key_F6}});
  ASSERT_TRUE(FocusReaches(Child<SheetView>(main, "Image1"))) << "F6 there back to the sheet";
  EXPECT_GT(d.BrailleCellCount, written) << "written on from where the first text ended";
  keys({{Qt::Key_Z, Qt::ControlModifier}});
  EXPECT_TRUE(SameDocument(d, withBraille)) << "each write its own step";
}

TEST_F(EditHistoryTest, UndoKeysInTheBrailleBoxEditItsText) {
  main.NewDiagram(51);
  OnSheet({{Qt::Key_Space}, {Qt::Key_T}, {Qt::Key_Down}, {Qt::Key_Space}});
  ASSERT_TRUE(brailleWriter.isVisible());
  QLineEdit* box = Child<RomajiLineEdit>(brailleWriter, "TenjiNyuuryokuM");
  QTest::keyClicks(box, QStringLiteral("ab"));
  struct Case {
    Key key;
    const char* text;
  } cases[] = {{{Qt::Key_Z, Qt::ControlModifier}, ""},
               {{Qt::Key_Y, Qt::ControlModifier}, "ab"},
               {{Qt::Key_Z, Qt::ControlModifier}, ""},
               {{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}, "ab"}};
  for (const Case& c : cases) {
    QTest::keyClick(box, c.key.key, c.key.modifiers);
    EXPECT_EQ(box->text(), QString::fromUtf8(c.text));
    EXPECT_EQ(d.Grid[0][0][0], kBlack) << "the diagram keeps its stone";
  }
  EXPECT_EQ(main.History().Stack().index(), 1);
}

}  // namespace
}  // namespace kelmo
