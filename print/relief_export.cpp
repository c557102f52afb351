#include "print/relief_export.h"

#include <QString>
#include <vector>

#include "io/file_access.h"
#include "io/kel_file.h"
#include "io/stl_file.h"
#include "platform/dialogs.h"

namespace kelmo {

namespace {

QString SaveFailed(const std::string& path, const QString& reason) {
  return QStringLiteral("ＳＴＬファイルを保存できませんでした。\n%1\n%2").arg(ShownPath(path), reason);
}

}  // namespace

bool SaveReliefFile(QWidget* parent, Dialogs& dialogs, const Diagram& d, const Settings& s,
                    const ReliefOptions& options, const std::string& diagramPath) {
  const std::string proposal = diagramPath.empty() ? std::string() : WithExtension(diagramPath, "") + "-3d.stl";
  const std::vector<std::string> paths = ChooseFilesToWrite(
      dialogs, parent, QStringLiteral("3Dプリンタ用のＳＴＬファイルで保存"), QStringLiteral("ＳＴＬファイル (*.stl *.STL)"),
      ShownPath(proposal), [](const std::string& chosen) { return std::vector<std::string>{WithExtension(chosen, ".stl")}; });
  if (paths.empty()) return false;
  ReliefMesh mesh;
  if (!BuildReliefMesh(d, s, options, mesh)) {
    dialogs.Message(parent, MessageKind::Warning, SaveFailed(paths[0], QStringLiteral("立体を作れませんでした。")));
    return false;
  }
  int error = 0;
  if (!WriteFileAtomically(paths[0], StlBytes(mesh), &error)) {
    dialogs.Message(parent, MessageKind::Warning,
                    SaveFailed(paths[0], QString::fromLocal8Bit(SystemReason(error).c_str())));
    return false;
  }
  return true;
}

}  // namespace kelmo
