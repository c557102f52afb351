// The main window's file commands: open, save as, overwrite, picture export
// and the save question. Nothing here may lose a diagram: a cancelled or
// failed save stops whatever asked for it. Paths are carried as the bytes
// the system gave (a file name need not be UTF-8); QString only shows them.
#include <QButtonGroup>
#include <QFile>
#include <QRadioButton>
#include <QSpinBox>

#include "app/edit_history.h"
#include "app/main_window.h"
#include "draw/picture_export.h"
#include "io/file_access.h"
#include "io/kel_file.h"
#include "io/sgf_problem.h"
#include "platform/dialogs.h"
#include "platform/editor_text.h"

namespace kelmo {

namespace {

QString SaveQuestion() { return QStringLiteral("データに変更がありました。ＫＥＬファイルを保存しますか？"); }
QString SaveFailed() { return QStringLiteral("ファイルの保存に失敗しました。"); }
QString ChangedOnDiskQuestion() {
  return QStringLiteral(
      "このＫＥＬファイルは、開いた後（または保存した後）にほかで書き換えられています。"
      "上書きしますか？\n「いいえ」で名前を付けて保存します。");
}

}  // namespace

bool MainWindow::ConfirmDiscard() {
  if (!session_.Changed) return true;
  switch (dialogs_.Message(this, MessageKind::QuestionYesNoCancel, SaveQuestion())) {
    case Reply::Yes:
      return SaveAs();
    case Reply::No:
      return true;
    default:  // Esc and closing the box too: the diagram stays as it is
      return false;
  }
}

bool MainWindow::OpenChosenFile() {
  if (!ConfirmDiscard()) return false;
  const QString path = dialogs_.OpenFileName(
      this, QStringLiteral("ＫＥＬファイルを開く"),
      QStringLiteral("ＫＥＬファイル (*.kel *.KEL);;ＳＧＦファイル (*.sgf)"));
  if (path.isEmpty()) return false;
  return OpenFileReplacing(PathBytes(path));
}

bool MainWindow::OpenPath(const std::string& path) {
  if (!ConfirmDiscard()) return false;
  return OpenFileReplacing(path);
}

bool MainWindow::OpenFileReplacing(const std::string& path) {
  if (IsSgfName(path)) return OpenSgfReplacing(path);
  FileSnapshot read;
  DiagramCutShort cut;
  switch (ReadDiagramFile(path, d_, &read, &cut)) {
    case FileStatus::Ok:
      break;
    case FileStatus::NotADiagram: {
      const Message reason = CutShortMessage(cut);
      dialogs_.Message(this, MessageKind::Warning,
                       EditorText(NotADiagramMessage()) +
                           (reason.empty() ? QString() : QStringLiteral("\n") + EditorText(reason)));
      return false;
    }
    default:
      dialogs_.Message(this, MessageKind::Warning,
                       EditorText(CannotOpenMessage(path)));
      return false;
  }
  session_.FileName = path;
  ownFile_ = read;
  newDiagram_ = false;
  ShowOpenedDiagram();
  RememberFile(path);
  return true;
}

void MainWindow::ShowOpenedDiagram() {
  // A file opened at start has no mode yet: 黒石, as a new diagram.
  if (!modeGroup_->checkedButton()) {
    blackStoneRadio_->setChecked(true);
    session_.EditMode = kBlack;
  }
  topMarginSpin_->setEnabled(!HasFixedTopMargin(d_.BoardKind));
  topMarginSpin_->setValue(d_.TopMargin);
  d_.TopMargin = topMarginSpin_->value();
  DrawDiagram();
  ShowFileName();
  EnableDocumentMenus();
  ShowSheetWhole();
}

bool MainWindow::SaveAs() {
  const std::vector<std::string> path = ChooseFilesToWrite(
      dialogs_, this, QStringLiteral("現在画面をＫＥＬファイルに保存"),
      QStringLiteral("ＫＥＬファイル (*.kel *.KEL);;すべてのファイル (*)"), ShownPath(session_.FileName),
      [](const std::string& chosen) { return std::vector<std::string>{WithExtension(chosen, ".kel")}; });
  return !path.empty() && WriteDiagramTo(path.front());
}

bool MainWindow::Save() {
  // A new diagram's name is only a proposal: writing there could replace an
  // earlier new diagram saved the same way.
  if (!ownFile_) return SaveAs();
  // Asked before the write, and again when someone wrote the file between
  // that check and the rename (the write checks under the writers' lock).
  bool changed = ownFile_->ChangedOnDisk(session_.FileName);
  for (;;) {
    if (changed) {
      switch (dialogs_.Message(this, MessageKind::QuestionYesNoCancel, ChangedOnDiskQuestion())) {
        case Reply::Yes:
          return WriteDiagramTo(session_.FileName);
        case Reply::No:
          return SaveAs();
        default:  // both versions stay: the file as the other program left it, the diagram here
          return false;
      }
    }
    const FileSnapshot expected = *ownFile_;
    if (WriteDiagramTo(session_.FileName, &expected, &changed)) return true;
    if (!changed) return false;
  }
}

bool MainWindow::WriteDiagramTo(const std::string& path, const FileSnapshot* expected, bool* changedMeanwhile) {
  FileSnapshot written;
  const FileStatus status = WriteDiagramFile(path, d_, &written, expected);
  if (status == FileStatus::ChangedOnDisk && changedMeanwhile) {
    *changedMeanwhile = true;
    return false;
  }
  if (status != FileStatus::Ok) {
    dialogs_.Message(this, MessageKind::Warning, SaveFailed());
    return false;
  }
  session_.FileName = path;
  ownFile_ = written;
  newDiagram_ = false;
  history_->MarkClean();
  UpdateChanged();
  ShowFileName();
  RememberFile(path);
  return true;
}

bool MainWindow::SaveJpeg() {
  const QString chosen =
      dialogs_.SaveFileName(this, QStringLiteral("ＪＰＥＧファイルで保存"),
                            QStringLiteral("ＪＰＥＧファイル (*.jpg *.JPG)"), QString());
  if (chosen.isEmpty()) return false;
  DrawDiagram(SheetTarget::PictureExport);
  const std::string path = WithExtension(PathBytes(chosen), ".JPG");
  int error = 0;
  const bool saved = SavePicture(SheetPicture(), path, "JPG", &error);
  DrawDiagram();
  if (!saved) {
    dialogs_.Message(this, MessageKind::Warning,
                     QStringLiteral("画像ファイルを保存できませんでした。\n%1\n%2")
                         .arg(ShownPath(path), QString::fromLocal8Bit(SystemReason(error).c_str())));
  }
  return saved;
}

}  // namespace kelmo
