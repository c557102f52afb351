// One editor window with a diagram, settings and scripted dialogs of its own,
// for the tests of what the main window does with files.
#pragma once

#include <QPoint>
#include <QRadioButton>
#include <QString>
#include <QTest>

#include "app/main_window.h"
#include "support/scripted_dialogs.h"
#include "ui/sheet_view.h"
#include "support/child.h"

namespace kelmo {

struct EditorWindow {
  Diagram d;
  Settings s;
  ScriptedDialogs dialogs;
  MainWindow main{d, s, dialogs, QString()};
  EditingSession& session = main.Session();

  // A black stone at intersection (i, j) of board b, through 黒石 and a click.
  void Click(int b, int i, int j) {
    Child<QRadioButton>(main, "KuroRB")->click();
    QTest::mouseClick(Child<SheetView>(main, "Image1"), Qt::LeftButton, Qt::NoModifier,
                      QPoint(LayoutOf(d).x[b] + 60 * i, LayoutOf(d).y[b] + 60 * j));
  }
};

}  // namespace kelmo
