// Message boxes and the standard dialogs behind one seam: the Qt version for
// the program, a scripted one for tests.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/problem_choice.h"

class QWidget;
class QPrinter;

namespace kelmo {

enum class MessageKind {
  QuestionYesNoCancel,  // question icon, Yes, No and Cancel; Esc and closing it mean Cancel
  Warning,              // warning icon, OK
};

enum class Reply { Yes, No, Cancel, Ok };

// The caption of every message box.
inline QString MessageCaption() { return QStringLiteral("確認"); }

// Asked before a save replaces a file the user chose: はい replaces it,
// いいえ chooses another name, キャンセル stops the save.
inline QString SameNameQuestion() { return QStringLiteral("同名のファイルが存在します。上書きしますか？"); }

// The printer set-up's title and accept button: it chooses the printer and
// its properties, 印刷開始 prints.
inline QString PrinterSetupTitle() { return QStringLiteral("プリンタの設定"); }
inline QString PrinterSetupAccept() { return QStringLiteral("設定"); }

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual Reply Message(QWidget* parent, MessageKind kind, const QString& text) = 0;
  // Returns the chosen path, or an empty string when cancelled. filter uses
  // Qt's form: "ＫＥＬファイル (*.kel *.KEL);;すべてのファイル (*)".
  virtual QString OpenFileName(QWidget* parent, const QString& title, const QString& filter) = 0;
  // proposed: the file the dialog opens with (its folder shown, its name in
  // the name box); empty for the dialog's own choice.
  virtual QString SaveFileName(QWidget* parent, const QString& title, const QString& filter,
                               const QString& proposed) = 0;
  // The standard colour chooser; nothing when cancelled.
  virtual std::optional<QColor> ChooseColor(QWidget* parent) = 0;
  // The printer set-up dialog on the given printer; false when cancelled.
  virtual bool SetupPrinter(QWidget* parent, QPrinter& printer) = 0;
  // One of items, chosen from a list under prompt, with the import's
  // options (九路に切り取る only for the items fitOffered marks); nothing
  // when cancelled (Esc, closing the dialog).
  virtual std::optional<ProblemChoice> ChooseProblem(QWidget* parent, const QString& title, const QString& prompt,
                                                     const QStringList& items,
                                                     const std::vector<bool>& fitOffered) = 0;
};

// A path as the system gave it (bytes, not necessarily UTF-8) and as a
// dialog shows it.
std::string PathBytes(const QString& shown);
QString ShownPath(const std::string& bytes);

// The save dialog, then SameNameQuestion when any of the files
// targetsOf(chosen) names exists (いいえ shows the dialog again): the
// files to write, or nothing when the user cancelled either.
std::vector<std::string> ChooseFilesToWrite(
    Dialogs& dialogs, QWidget* parent, const QString& title, const QString& filter, const QString& proposed,
    const std::function<std::vector<std::string>(const std::string& chosen)>& targetsOf);

// A name typed without an extension in a save dialog takes the first one of
// the kind chosen in its list (".3mf" of "３ＭＦファイル (*.3mf *.3MF)"), as
// desktop file dialogs do; the caller's own extension rule comes after.
QString WithChosenKindsExtension(const QString& name, const QString& kind);

class QtDialogs : public Dialogs {
 public:
  Reply Message(QWidget* parent, MessageKind kind, const QString& text) override;
  QString OpenFileName(QWidget* parent, const QString& title, const QString& filter) override;
  QString SaveFileName(QWidget* parent, const QString& title, const QString& filter,
                       const QString& proposed) override;
  std::optional<QColor> ChooseColor(QWidget* parent) override;
  bool SetupPrinter(QWidget* parent, QPrinter& printer) override;
  std::optional<ProblemChoice> ChooseProblem(QWidget* parent, const QString& title, const QString& prompt,
                                             const QStringList& items, const std::vector<bool>& fitOffered) override;

 private:
  QColor lastColor_{Qt::white};  // the colour dialog starts with the last choice
};

}  // namespace kelmo
