// The menu's keys, pressed on the sheet of the real editor with every window
// of start-up: each reaches what its menu item does.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app/app_forms.h"
#include "app/main_window.h"
#include "options/help_window.h"
#include "platform/printer_holder.h"
#include "support/scripted_dialogs.h"
#include "ui/sheet_view.h"
#include "support/child.h"

namespace kelmo {
namespace {

class ShortcutsTest : public ::testing::Test {
 protected:
  ShortcutsTest() : editor(CreateEditor(d, s, dialogs, printer, QString())), main(*editor) {
    main.show();
    QApplication::setActiveWindow(&main);
    main.NewDiagram(91);
  }

  // Presses keys on the sheet; a modal window it opens is noted and closed.
  QString Press(const QKeySequence& keys) {
    QString modal;
    QTimer::singleShot(0, [&modal] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        modal = w->objectName();
        static_cast<QDialog*>(w)->reject();
      }
    });
    QTest::keySequence(Child<SheetView>(main, "Image1"), keys);
    QApplication::processEvents();
    return modal;
  }

  Diagram d;
  Settings s;
  ScriptedDialogs dialogs;
  PrinterHolder printer;
  std::unique_ptr<MainWindow> editor;
  MainWindow& main;
};

TEST_F(ShortcutsTest, EveryMenuKeyTriggersItsItem) {
  struct Case {
    QAction* item;
    QKeySequence keys;
    const char* modal;  // the window it opens modally, if any
  } cases[] = {
      {Child<QAction>(main, "OpenM"), QKeySequence(Qt::CTRL | Qt::Key_O), ""},
      {Child<QAction>(main, "UwaSaveM"), QKeySequence(Qt::CTRL | Qt::Key_S), ""},
      {Child<QAction>(main, "NameSaveM"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), ""},
      {Child<QAction>(main, "Print3DM"), QKeySequence(Qt::CTRL | Qt::Key_P), "Print3DForm"},
      {Child<QAction>(main, "C1"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), "ColorForm"},
      {Child<QAction>(main, "H1"), QKeySequence(Qt::Key_F1), ""},
      {Child<QAction>(main, "UndoM"), QKeySequence(Qt::CTRL | Qt::Key_Z), ""},
      {Child<QAction>(main, "RedoM"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), ""},
      {Child<QAction>(main, "UndoM"), QKeySequence(Qt::CTRL | Qt::Key_Z), ""},
      {Child<QAction>(main, "RedoM"), QKeySequence(Qt::CTRL | Qt::Key_Y), ""},
  };
  // A stone to undo and redo.
  QTest::keyClick(Child<SheetView>(main, "Image1"), Qt::Key_Space);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.toString().toStdString());
    // The save question before 開く answers No, the file dialogs cancel.
    if (c.item == Child<QAction>(main, "OpenM")) dialogs.AnswerMessage(Reply::No);
    if (c.item == Child<QAction>(main, "OpenM") || c.item == Child<QAction>(main, "UwaSaveM") ||
        c.item == Child<QAction>(main, "NameSaveM"))
      dialogs.ChooseFile(QString());
    QSignalSpy triggered(c.item, &QAction::triggered);
    // The main window active again after a dialog, as a window manager makes it.
    QApplication::setActiveWindow(&main);
    Child<SheetView>(main, "Image1")->setFocus();
    EXPECT_EQ(Press(c.keys), QString::fromLatin1(c.modal));
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_TRUE(dialogs.Exhausted());
  }
  EXPECT_TRUE(main.Forms().help.Built() && main.Forms().help.Built()->isVisible()) << "F1 opened the help";
  EXPECT_EQ(d.Grid[0][0][0], kBlack) << "undone and redone";
  // The save question, answered No, and the program ends.
  QSignalSpy closed(&main, &MainWindow::closed);
  dialogs.AnswerMessage(Reply::No);
  QApplication::setActiveWindow(&main);
  Child<SheetView>(main, "Image1")->setFocus();
  Press(QKeySequence(Qt::CTRL | Qt::Key_Q));
  EXPECT_EQ(closed.count(), 1);
  EXPECT_TRUE(dialogs.Exhausted());
}

}  // namespace
}  // namespace kelmo
