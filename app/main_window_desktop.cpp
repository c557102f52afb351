// What a desktop expects of a document window: the title names the diagram
// and shows an unsaved change, 最近使ったファイル reopens the last diagrams,
// and Ctrl+N opens 新規作成.
#include <sys/stat.h>

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include "app/main_window.h"
#include "io/recent_files.h"
#include "kelmo_version.h"
#include "platform/dialogs.h"

namespace kelmo {

namespace {

QString MissingFileMessage(const std::string& path) {
  return QStringLiteral("ファイルが見つかりません。最近使ったファイルの一覧から外します。\n%1").arg(ShownPath(path));
}

// The window's title for a diagram named name ("problem1.kel", or 新規).
QString MainWindowTitle(const QString& name) {
  return name + QStringLiteral("[*] — 碁盤を描く　Ｋｅｌｍｏ＿Ｒｕｖｏ　ver." KELMO_VERSION_SHORT);
}

}  // namespace

void MainWindow::BuildDesktopHabits() {
  recentFilesMenu_ = new QMenu(QStringLiteral("最近使ったファイル(&R)"), this);
  recentFilesMenu_->setObjectName(QStringLiteral("RecentFilesM"));
  menuBar()->insertMenu(saveMenu_->menuAction(), recentFilesMenu_);
  connect(recentFilesMenu_, &QMenu::aboutToShow, this, &MainWindow::FillRecentFilesMenu);
  if (!recentFilesList_.isEmpty())
    recentFiles_ = ReadRecentFiles(PathBytes(recentFilesList_));
  FillRecentFilesMenu();

  newDiagramKeyAction_ = new QAction(QStringLiteral("新規作成"), this);
  newDiagramKeyAction_->setObjectName(QStringLiteral("NewDiagramKey"));
  newDiagramKeyAction_->setShortcuts(QKeySequence::New);
  if (newDiagramKeyAction_->shortcuts().isEmpty()) newDiagramKeyAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  addAction(newDiagramKeyAction_);
  // Pressed in a palette or the braille window too: the editor comes up first.
  connect(newDiagramKeyAction_, &QAction::triggered, this, [this] {
    raise();
    activateWindow();
    menuBar()->setActiveAction(newDiagramMenu_->menuAction());
  });
  ShowTitle();
}

void MainWindow::FillRecentFilesMenu() {
  recentFilesMenu_->clear();
  if (recentFiles_.empty()) {
    recentFilesMenu_->addAction(QStringLiteral("（なし）"))->setEnabled(false);
    return;
  }
  for (std::size_t k = 0; k < recentFiles_.size(); ++k) {
    const std::string path = recentFiles_[k];
    // &1 to &8: each reached by its digit.
    QAction* item = recentFilesMenu_->addAction(QStringLiteral("&%1 %2").arg(k + 1).arg(ShownPath(path)));
    connect(item, &QAction::triggered, this, [this, path] { OpenRecentFile(path); });
  }
}

void MainWindow::RememberFile(const std::string& path) {
  recentFiles_ = WithRecentFile(recentFiles_, path);
  KeepRecentFiles();
}

void MainWindow::KeepRecentFiles() {
  FillRecentFilesMenu();
  // The list is a convenience: one that cannot be written costs no diagram.
  if (!recentFilesList_.isEmpty()) WriteRecentFiles(PathBytes(recentFilesList_), recentFiles_);
}

bool MainWindow::OpenRecentFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    dialogs_.Message(this, MessageKind::Warning, MissingFileMessage(path));
    recentFiles_ = WithoutRecentFile(recentFiles_, path);
    KeepRecentFiles();
    return false;
  }
  return OpenPath(path);
}

void MainWindow::ShowTitle() {
  setWindowTitle(MainWindowTitle(newDiagram_ ? QStringLiteral("新規")
                                             : QFileInfo(ShownPath(session_.FileName)).fileName()));
  setWindowModified(session_.Changed);
}

}  // namespace kelmo
