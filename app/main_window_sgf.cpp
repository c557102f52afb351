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
#include "platform/editor_text.h"

namespace kelmo {

namespace {

QString Lines(const std::vector<Message>& lines) {
  QStringList texts;
  for (const Message& l : lines) texts << EditorText(l);
  return texts.join(QLatin1Char('\n'));
}

}  // namespace

bool MainWindow::OpenSgfReplacing(const std::string& path) {
  auto refuse = [&](const SgfError& error) {
    dialogs_.Message(this, MessageKind::Warning,
                     QStringLiteral("ＳＧＦファイルを読めませんでした。\n%1\n%2")
                         .arg(ShownPath(path), EditorText(SgfErrorMessage(error))));
    return false;
  };
  std::string bytes;
  SgfError error;
  if (!ReadSgfBytes(path, bytes, error)) return refuse(error);
  // Every problem listed with its layout, or why it cannot be a diagram as
  // it is, one problem at a time: a collection can hold 100,000.
  QStringList entries;
  std::vector<bool> fitOffered;  // spread over more than 9 lines
  std::vector<Message> notes;
  std::vector<SgfImported> made;
  {
    SgfProblemReader reader(bytes);
    SgfProblem problem;
    while (reader.Next(problem)) {
      made.clear();
      ImportSgfProblem(problem, SgfImportOptions(), made);
      const SgfImported& one = made.front();
      entries << QString::fromStdString(ProblemEntry(one, static_cast<int>(entries.size()) + 1));
      fitOffered.push_back(one.refused && (one.window.spanWidth > 9 || one.window.spanHeight > 9));
    }
    if (reader.Failed()) return refuse(reader.Error());
    notes = reader.Warnings();
  }
  const std::optional<ProblemChoice> pick = dialogs_.ChooseProblem(
      this, QStringLiteral("ＳＧＦの問題を選ぶ"),
      QStringLiteral("開く問題を選んでください（全 %1 問）").arg(entries.size()), entries, fitOffered);
  if (!pick || pick->index < 0 || pick->index >= entries.size()) return false;
  SgfImportOptions options;
  options.answer = pick->answer;
  options.atMove = pick->atMove;
  options.fit = pick->fit;
  SgfProblemReader reader(bytes);
  SgfProblem problem;
  for (int k = 0; k <= pick->index; ++k) reader.Next(problem);
  made.clear();
  ImportSgfProblem(problem, options, made);
  const SgfImported& one = made.front();
  if (one.refused) {
    dialogs_.Message(this, MessageKind::Warning,
                     QStringLiteral("この問題は図にできません。\n%1").arg(EditorText(one.refusal)));
    return false;
  }
  d_ = one.diagram;
  // Not yet a file of its own: 上書き保存 asks for a name first.
  session_.FileName = WithExtension(path, ".kel");
  ownFile_.reset();
  newDiagram_ = false;
  // A fresh history; with no file of its own the diagram counts as changed.
  ShowOpenedDiagram();
  for (const Message& l : ReportLines(one.report)) notes.push_back(l);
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
  std::vector<Message> leftOut;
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
