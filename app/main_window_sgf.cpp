// The main window's SGF commands: a problem of an SGF file opened as a new
// diagram, and the diagram saved as SGF. The reading, the crop and the
// writing are the same functions kelmo import and kelmo export use.
#include <QStringList>
#include <vector>

#include "app/main_window.h"
#include "io/file_access.h"
#include "io/kel_file.h"
#include "io/sgf_import.h"
#include "io/sgf_problem.h"
#include "io/sgf_writer.h"
#include "platform/dialogs.h"

namespace kelmo {

namespace {

QString Lines(const std::vector<std::string>& lines) {
  QStringList texts;
  for (const std::string& l : lines) texts << QString::fromStdString(l);
  return texts.join(QLatin1Char('\n'));
}

}  // namespace

bool MainWindow::OpenSgfReplacing(const std::string& path) {
  const SgfProblems read = ReadSgfFile(path);
  if (!read.ok) {
    dialogs_.Message(this, MessageKind::Warning,
                     QStringLiteral("ＳＧＦファイルを読めませんでした。\n%1\n%2")
                         .arg(ShownPath(path), QString::fromStdString(SgfErrorMessage(read.error))));
    return false;
  }
  // The editor opens whole game trees, with who plays first under the board.
  const SgfImportOptions options;
  const std::vector<SgfProblem>& problems = read.problems;
  std::vector<SgfImported> made;  // one problem's diagram at a time: a collection can hold 100,000
  std::size_t chosen = 0;
  if (problems.size() > 1) {
    QStringList entries;
    for (std::size_t k = 0; k < problems.size(); ++k) {
      made.clear();
      ImportSgfProblem(problems[k], options, made);
      entries << QString::fromStdString(ProblemEntry(made.front(), static_cast<int>(k) + 1));
    }
    const std::optional<int> pick = dialogs_.ChooseItem(
        this, QStringLiteral("ＳＧＦの問題を選ぶ"),
        QStringLiteral("開く問題を選んでください（全 %1 問）").arg(problems.size()), entries);
    if (!pick || *pick < 0 || static_cast<std::size_t>(*pick) >= problems.size()) return false;
    chosen = static_cast<std::size_t>(*pick);
  }
  made.clear();
  ImportSgfProblem(problems[chosen], options, made);
  const SgfImported& one = made.front();
  if (one.refused) {
    dialogs_.Message(this, MessageKind::Warning,
                     QStringLiteral("この問題は図にできません。\n%1").arg(QString::fromStdString(one.refusal)));
    return false;
  }
  d_ = one.diagram;
  // Not yet a file of its own: 上書き保存 asks for a name first.
  session_.FileName = WithExtension(path, ".kel");
  ownFile_.reset();
  newDiagram_ = false;
  // A fresh history; with no file of its own the diagram counts as changed.
  ShowOpenedDiagram();
  std::vector<std::string> notes = read.warnings;
  for (const std::string& l : ReportLines(one.report)) notes.push_back(l);
  RememberFile(path);
  if (!notes.empty()) dialogs_.Message(this, MessageKind::Warning, Lines(notes));
  return true;
}

bool MainWindow::SaveSgf() {
  const std::vector<std::string> chosen = ChooseFilesToWrite(
      dialogs_, this, QStringLiteral("ＳＧＦファイルで保存"), QStringLiteral("ＳＧＦファイル (*.sgf)"),
      ShownPath(WithExtension(session_.FileName, ".sgf")),
      [](const std::string& name) { return std::vector<std::string>{WithExtension(name, ".sgf")}; });
  if (chosen.empty()) return false;
  const std::string& path = chosen.front();
  std::vector<std::string> leftOut;
  int error = 0;
  if (!WriteSgfFile(path, d_, &leftOut, &error)) {
    dialogs_.Message(this, MessageKind::Warning,
                     QStringLiteral("ＳＧＦファイルを保存できませんでした。\n%1\n%2")
                         .arg(ShownPath(path), QString::fromLocal8Bit(SystemReason(error).c_str())));
    return false;
  }
  if (!leftOut.empty()) dialogs_.Message(this, MessageKind::Warning, Lines(leftOut));
  return true;
}

}  // namespace kelmo
