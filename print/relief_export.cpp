/*
 * Asks for a file name, builds the solid from the diagram and writes it as STL or 3MF. The name
 * comes first, so cancelling costs no building, and its ending alone decides the format, both for
 * the bytes and for the wording of a failure.
 */
#include "print/relief_export.h"

#include <QString>
#include <cerrno>
#include <vector>

#include "io/file_access.h"
#include "io/kel_file.h"
#include "io/stl_file.h"
#include "io/three_mf_file.h"
#include "platform/dialogs.h"

namespace kelmo {

namespace {

QString SaveFailed(const std::string& path, const QString& reason) {
  const QString kind = HasExtension(path, ".3mf") ? QStringLiteral("３ＭＦ") : QStringLiteral("ＳＴＬ");
  return QStringLiteral("%1ファイルを保存できませんでした。\n%2\n%3").arg(kind, ShownPath(path), reason);
}

}  // namespace

bool SaveReliefFile(QWidget* parent, Dialogs& dialogs, const Diagram& d, const Settings& s,
                    const ReliefOptions& options, const std::string& diagramPath) {
  // For "problem1.kel" the proposal is "problem1-3d.stl"; a diagram without a file proposes no
  // name.
  const std::string proposal = diagramPath.empty() ? std::string() : WithExtension(diagramPath, "") + "-3d.stl";
  // A name ending in .3mf is a 3MF file; any other gets .stl.
  const std::vector<std::string> paths = ChooseFilesToWrite(
      dialogs, parent, QStringLiteral("3Dプリンタ用のファイルで保存"),
      QStringLiteral("ＳＴＬファイル (*.stl *.STL);;３ＭＦファイル (*.3mf *.3MF)"), ShownPath(proposal),
      [](const std::string& chosen) {
        // The ending is settled here, so paths[0] is already the name to be written, and the
        // checks on it below agree with each other.
        return std::vector<std::string>{HasExtension(chosen, ".3mf") ? chosen : WithExtension(chosen, ".stl")};
      });
  // No path means nothing was chosen: not a failure, so no message.
  if (paths.empty()) return false;
  ReliefMesh mesh;
  if (!BuildReliefMesh(d, s, options, mesh)) {
    dialogs.Message(parent, MessageKind::Warning, SaveFailed(paths[0], QStringLiteral("立体を作れませんでした。")));
    return false;
  }
  int error = 0;
  const std::string bytes = HasExtension(paths[0], ".3mf") ? ThreeMfBytes(mesh) : StlBytes(mesh);
  // Empty bytes count as a failure and are caught before the write, so they cannot replace an
  // existing file with an empty one. No system error exists in that case, so EFBIG, the code for a
  // file too large, supplies the reason shown.
  if (bytes.empty() || !WriteFileAtomically(paths[0], bytes, &error)) {
    dialogs.Message(parent, MessageKind::Warning,
                    SaveFailed(paths[0], QString::fromLocal8Bit(SystemReason(bytes.empty() ? EFBIG : error).c_str())));
    return false;
  }
  return true;
}

}  // namespace kelmo
