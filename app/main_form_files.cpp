// The main window's file commands: open, save as, overwrite, picture export
// and the save question. Nothing here may lose a diagram: a cancelled or
// failed save stops whatever asked for it.
#include <QFileInfo>
#include <QRadioButton>
#include <QSpinBox>

#include "app/main_form.h"
#include "draw/picture_export.h"
#include "io/kel_file.h"
#include "platform/dialogs.h"

using namespace kelmo;

namespace {

QString SaveQuestion() { return QStringLiteral("データに変更がありました。ＫＥＬファイルを保存しますか？"); }
QString SaveFailed() { return QStringLiteral("ファイルの保存に失敗しました。"); }

}  // namespace

bool TIgo_Ruvo_MainForm::ConfirmDiscard() {
  if (session_.Changed != 1) return true;
  if (dialogs_.Message(this, MessageKind::QuestionYesNo, SaveQuestion()) != Reply::Yes) return true;
  return SaveAs();
}

bool TIgo_Ruvo_MainForm::OpenMClick() {
  if (!ConfirmDiscard()) return false;
  const QString path = dialogs_.OpenFileName(this, QStringLiteral("ＫＥＬファイルを開く"),
                                             QStringLiteral("ＫＥＬファイル (*.kel *.KEL)"));
  if (path.isEmpty()) return false;
  return OpenFileReplacing(path);
}

bool TIgo_Ruvo_MainForm::OpenPath(const QString& path) {
  if (!ConfirmDiscard()) return false;
  return OpenFileReplacing(path);
}

bool TIgo_Ruvo_MainForm::OpenFileReplacing(const QString& path) {
  switch (ReadDiagramFile(path.toStdString(), d_)) {
    case FileStatus::Ok:
      break;
    case FileStatus::NotADiagram:
      dialogs_.Message(this, MessageKind::Warning, QString::fromUtf8(NotADiagramMessage()));
      return false;
    default:
      dialogs_.Message(this, MessageKind::Warning,
                       QString::fromStdString(CannotOpenMessage(path.toStdString())));
      return false;
  }
  TopE->setEnabled(!HasFixedTopMargin(d_.BoardKind));
  TopE->setValue(d_.TopMargin);
  d_.TopMargin = TopE->value();
  DrawDiagram(0);
  session_.FileName = path.toStdString();
  ShowFileName();
  EnableDocumentMenus();
  session_.Changed = 0;
  return true;
}

bool TIgo_Ruvo_MainForm::SaveAs() {
  for (;;) {
    const QString chosen = dialogs_.SaveFileName(
        this, QStringLiteral("現在画面をＫＥＬファイルに保存"),
        QStringLiteral("ＫＥＬファイル (*.kel *.KEL);;すべてのファイル (*)"));
    if (chosen.isEmpty()) return false;
    const QString path = QString::fromStdString(WithExtension(chosen.toStdString(), ".kel"));
    if (QFileInfo::exists(path)) {
      const Reply r = dialogs_.Message(this, MessageKind::QuestionYesNoCancel,
                                       QStringLiteral("同名のファイルが存在します。上書きしますか？"));
      if (r == Reply::No) continue;
      if (r != Reply::Yes) return false;
    }
    if (WriteDiagramFile(path.toStdString(), d_) != FileStatus::Ok) {
      dialogs_.Message(this, MessageKind::Warning, SaveFailed());
      return false;
    }
    session_.FileName = path.toStdString();
    ShowFileName();
    session_.Changed = 0;
    return true;
  }
}

bool TIgo_Ruvo_MainForm::UwaSaveMClick() {
  if (WriteDiagramFile(session_.FileName, d_) != FileStatus::Ok) {
    dialogs_.Message(this, MessageKind::Warning, SaveFailed());
    return false;
  }
  session_.Changed = 0;
  return true;
}

bool TIgo_Ruvo_MainForm::ColorSaveMClick() {
  const QString chosen = dialogs_.SaveFileName(this, QStringLiteral("ＪＰＥＧファイルで保存"),
                                               QStringLiteral("ＪＰＥＧファイル (*.jpg *.JPG)"));
  if (chosen.isEmpty()) return false;
  DrawDiagram(1);
  const QString path = QString::fromStdString(WithExtension(chosen.toStdString(), ".JPG"));
  const bool saved = SavePicture(Picture1(), path.toStdString(), "JPG");
  DrawDiagram(0);
  if (!saved) {
    dialogs_.Message(this, MessageKind::Warning,
                     QStringLiteral("画像ファイルを保存できませんでした。\n%1").arg(path));
  }
  return saved;
}
