// Where the tool windows and dialogs open on the desktop.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace kelmo {

// What a tool window opening beside the editor leaves uncovered, in desktop
// coordinates: the editor's whole window, the part of it where the sheet is
// in view, the part of the sheet in view and the boards of the current
// layout in view (empty without a layout).
struct KeepClear {
  QRect window, view, sheet, boards;
};

// The top-left corner for a window of frame size frame inside the screen's
// free area. Beside the editor's window when the free area has room there;
// else beside the sheet, else beside the boards, over the editor's window
// only where the sheet is in view (its menus, the file name and the tool
// column stay free). Beside means right of it, else left, below, above, each
// with the edge nearest the main window's lower right lined up, or as near
// to that as the free area and the view allow. When none leaves room, the
// window goes where it covers least of the boards.
QPoint PlaceBeside(const QRect& freeArea, const QSize& frame, const KeepClear& areas);

// The size of the main window's client area: wanted where the free area
// has room for it and for the decoration (frame and menu bar) around it,
// else as much as the free area holds.
QSize FitClient(const QSize& wanted, const QSize& decoration, const QRect& freeArea);

// Where a window of size frame with its corner at `at` goes to lie inside
// the free area, as far as it fits (its top left corner first).
QPoint PulledInto(const QRect& freeArea, const QPoint& at, const QSize& frame);

// The desktop's free area on the screen of form (the primary screen when it
// has none).
QRect FreeAreaOf(const QWidget& form);

// The size of form with its frame. Before the window manager has framed it
// a title bar and a border of the usual size are counted, so that a window
// placed before it is first shown still fits once framed.
QSize FrameSizeOf(const QWidget& form);

// Moves the tool window form beside the editor by PlaceBeside. A window
// that was placed before and lies where it covers neither the boards nor the
// editor's controls, nor leaves the free area, stays where the user left it.
void PlaceBesideEditor(QWidget& form, const KeepClear& areas);

// Centres form on the desktop's free area.
void CentreOnDesktop(QWidget& form);

}  // namespace kelmo
