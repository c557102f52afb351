// The main window's layout on the desktop: the two columns, the size that
// shows the whole sheet, and what the tool windows opening beside it leave
// uncovered.
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

#include "app/main_window.h"
#include "ui/form_placement.h"
#include "ui/sheet_view.h"

namespace kelmo {

void MainWindow::LayOutColumns() {
  // The sheet column starts where the widest control of the left column
  // leaves room, 70 pixels at the least.
  int right = 0;
  // Labels keep the default width they were made with; what they show is
  // their size hint.
  for (const QWidget* w : centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (w != sheetScroll_ && w != fileNameBox_)
      right = std::max(right, w->x() + std::min(w->width(), w->sizeHint().width()));
  sheetLeft_ = std::max(70, right + 6);
  fileNameBox_->move(sheetLeft_ + 1, fileNameBox_->y());
  sheetScroll_->move(sheetLeft_, sheetScroll_->y());
}

void MainWindow::FitSheetOnScreen(const QSize& sheet) {
  if (isMaximized() || isFullScreen()) return;
  const QRect area = FreeAreaOf(*this);
  if (area.isEmpty()) return;
  // The client area below the menu bar, and what the scroll box needs of it
  // to show sheet without scroll bars (the sizes resizeEvent gives it).
  const int menu = menuBar()->sizeHint().height();
  const int frame = 2 * sheetScroll_->frameWidth();
  const QSize client = size() - QSize(0, menu);
  // The picture is larger than a sheet of one orientation: the scroll bar
  // across the part beyond the sheet takes room too.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sheetScroll_);
  const QSize bars(sheet.height() < sheetPicture_.height() ? bar : 0, sheet.width() < sheetPicture_.width() ? bar : 0);
  const QSize needed = QSize(sheetLeft_ - 1 + sheet.width() + frame, 34 + sheet.height() + frame) + bars;
  const QSize decoration = FrameSizeOf(*this) - size() + QSize(0, menu);
  const QSize fitted = FitClient(needed.expandedTo(client), decoration, area);
  if (fitted != client) resize(fitted + QSize(0, menu));
  // Grown windows stay on the screen.
  const QPoint at = frameGeometry().topLeft();
  const QPoint inside = PulledInto(area, at, FrameSizeOf(*this));
  if (inside != at) move(inside);
}

KeepClear MainWindow::AreasToKeepClear() const {
  KeepClear k;
  k.window = QRect(frameGeometry().topLeft(), FrameSizeOf(*this));
  const QWidget* view = sheetScroll_->viewport();
  const QRect inView(view->mapToGlobal(QPoint(0, 0)), view->size());
  k.view = inView;
  const QPoint sheetAt = sheetView_->mapToGlobal(QPoint(0, 0));
  const BoardLayout layout = LayoutOf(d_);
  k.sheet = inView.intersected(QRect(sheetAt, QSize(layout.sheetWidth, layout.sheetHeight)));
  const int n = SafeLines(d_);
  if (n == 0) return k;
  // Stones reach 27 pixels beyond the outer lines.
  const int side = 60 * (n - 1) + 60;
  for (int b = 0; b < (HasSecondBoard(d_.BoardKind) ? 2 : 1); ++b)
    k.boards |= QRect(sheetAt + QPoint(layout.x[b] - 30, layout.y[b] - 30), QSize(side, side));
  k.boards = k.boards.intersected(inView);
  return k;
}

void MainWindow::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  // Fitted before the window manager framed the window, with a frame of the
  // usual size: fitted again to the real one, so the title bar and the
  // bottom edge are on a small screen.
  if (fittedToFrame_ || frameGeometry().size() == size()) return;
  fittedToFrame_ = true;
  FitSheetOnScreen(IsBoardKind(d_.BoardKind) ? QSize(LayoutOf(d_).sheetWidth, LayoutOf(d_).sheetHeight) : sheetPicture_.size());
}

void MainWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  // The scroll box and the file-name box follow the window's client area.
  if (!centralWidget()) return;
  const int w = centralWidget()->width(), h = centralWidget()->height();
  fileNameBox_->resize(std::max(50, w - sheetLeft_ - 3), fileNameBox_->height());
  sheetScroll_->resize(std::max(50, w - sheetLeft_ + 1), std::max(50, h - 34));
}

}  // namespace kelmo
