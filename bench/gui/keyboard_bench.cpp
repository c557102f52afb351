// The keyboard on a full sheet: one point-cursor move up to its repaint on
// the screen, with the words a screen reader is handed after it, beside the
// full redraw it must not cost; and one step of the
// undo history (kept, undone, redone) on a diagram of 1000 cells.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>

#include "app/edit_history.h"
#include "app/main_window.h"
#include "model/editing.h"
#include "model/point_cursor.h"
#include "platform/dialogs.h"
#include "ui/sheet_view.h"

namespace kelmo {
namespace {

// 九路盤 with every point a numbered stone and 1000 six-dot cells.
void FillWorstCase(Diagram& d) {
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j) d.Grid[0][i][j] = 101 + (i * 9 + j) % 19;
  for (int k = 0; k < kCellCapacity; ++k)
    d.BrailleCells[k] = {20 + (k % 33) * CellPitch, 20 + (k / 33) * 28, 63};
  d.BrailleCellCount = kCellCapacity;
}

// The editor shown with the keys on its sheet, full of stones and cells.
struct ShownEditor {
  ShownEditor() : main(d, s, dialogs, QString()) {
    main.show();
    QApplication::setActiveWindow(&main);
    main.NewDiagram(91);
    FillWorstCase(d);
    main.DrawDiagram();
    main.findChild<SheetView*>(QStringLiteral("Image1"))->setFocus();
    QApplication::processEvents();
  }
  Diagram d;
  Settings s;
  QtDialogs dialogs;  // never asked
  MainWindow main;
};

void BM_PointCursorMoveRepaint(benchmark::State& state) {
  ShownEditor editor;
  bool right = true;
  for (auto _ : state) {
    editor.main.MovePointCursor(right ? CursorMove::Right : CursorMove::Left);
    right = !right;
    QApplication::processEvents();  // the paint of the two rings' squares
  }
}
BENCHMARK(BM_PointCursorMoveRepaint)->Unit(benchmark::kMillisecond);

// The same move with a screen reader listening: after the repaint the new
// point is handed over (a new focused child of the sheet with its words),
// and the listener asks what it says, as the bridge to AT-SPI does first.
void BM_PointCursorMoveRepaintSpoken(benchmark::State& state) {
  ShownEditor editor;
  SheetView* sheet = editor.main.findChild<SheetView*>(QStringLiteral("Image1"));
  bool right = true;
  for (auto _ : state) {
    editor.main.MovePointCursor(right ? CursorMove::Right : CursorMove::Left);
    right = !right;
    QApplication::processEvents();  // the paint, then the speech event behind it
    QAccessibleInterface* spoken = sheet->SpokenChild();
    benchmark::DoNotOptimize(spoken ? spoken->text(QAccessible::Name).size() : 0);
  }
}
BENCHMARK(BM_PointCursorMoveRepaintSpoken)->Unit(benchmark::kMillisecond);

// What a move would cost if it redrew the sheet and repainted it whole.
void BM_FullSheetRedrawRepaint(benchmark::State& state) {
  ShownEditor editor;
  for (auto _ : state) {
    editor.main.DrawDiagram();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_FullSheetRedrawRepaint)->Unit(benchmark::kMillisecond);

// The history alone, without the redraw that follows a step on screen.
struct FullDiagram {
  FullDiagram() : history(d, session) {
    d.BoardKind = 91;
    d.TopMargin = 160;
    FillWorstCase(d);
    session.EditMode = kBlack;
  }
  Diagram d;
  EditingSession session;
  EditHistory history;
};

void BM_UndoRedoOneStoneStep1000Cells(benchmark::State& state) {
  FullDiagram f;
  const PointRef p{0, 4, 4};
  if (!f.history.Record(QStringLiteral("黒石"), [&] { PlaceAtPoint(f.d, f.session, p); }))
    state.SkipWithError("no step kept");
  for (auto _ : state) {
    f.history.Undo();
    f.history.Redo();
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_UndoRedoOneStoneStep1000Cells)->Unit(benchmark::kMicrosecond);

void BM_UndoRedoOneCellErased1000Cells(benchmark::State& state) {
  FullDiagram f;
  // The first cell removed: every later one moves along, on undo and redo.
  const BrailleCell first = f.d.BrailleCells[0];
  if (!f.history.Record(QStringLiteral("消去"),
                        [&] { EraseAt(f.d, f.session, first.x, first.y); }) ||
      f.d.BrailleCellCount != kCellCapacity - 1)
    state.SkipWithError("no cell erased");
  for (auto _ : state) {
    f.history.Undo();
    f.history.Redo();
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_UndoRedoOneCellErased1000Cells)->Unit(benchmark::kMicrosecond);

// Keeping a step: the diagram compared with the one before the edit.
void BM_RecordOneStoneStep1000Cells(benchmark::State& state) {
  FullDiagram f;
  const PointRef p{0, 4, 4};
  int k = 0;
  for (auto _ : state) {
    f.session.EditMode = (k++ % 2 == 0) ? kWhite : kBlack;
    f.history.Record(QStringLiteral("石"), [&] { PlaceAtPoint(f.d, f.session, p); });
  }
}
BENCHMARK(BM_RecordOneStoneStep1000Cells)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelmo
