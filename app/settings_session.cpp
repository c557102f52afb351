#include "app/settings_session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

#include "io/file_access.h"
#include "io/file_snapshot.h"
#include "io/settings_file.h"
#include "platform/editor_text.h"

namespace kelmo {
namespace {

std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString Reason(const std::string& text) { return QString::fromLocal8Bit(text.c_str()); }

// Why the file at path cannot be used, or "" when it can (or is not there).
QString Fault(const QString& path, Settings& into) {
  SettingsFault fault = SettingsFault::None;
  int error = 0;
  if (!ReadSettingsFile(Bytes(path), into, &fault, &error))
    return error == ENOENT || error == ENOTDIR ? QString() : Reason(SystemReason(error));
  return fault == SettingsFault::None ? QString() : EditorText(SettingsFaultMessage(fault));
}

QString BrokenName(const QString& path) { return path + QStringLiteral(".broken"); }

}  // namespace

void SettingsSession::ReadLayers(Settings& s, QStringList* broken) const {
  // Each file over the ones before: a later one replaces what it holds.
  for (const QString& path : files_.read) {
    const QString why = Fault(path, s);
    if (!why.isEmpty() && broken) broken->append(path + QStringLiteral("\n（") + why + QStringLiteral("）"));
  }
}

void SettingsSession::Load(Settings& s) {
  problems_.clear();
  ReadLayers(s, &problems_);
  // Colours out of range are brought in at start and count as this
  // session's change: the file is written back as the sheet draws it.
  loaded_ = s;
  KeepColoursInRange(s.Colors);
}

QString SettingsSession::Problems() const {
  if (problems_.isEmpty()) return QString();
  QString text = QStringLiteral("設定ファイルを読み込めませんでした。読めた値のほかは既定の設定を使います。");
  for (const QString& p : problems_) text += QStringLiteral("\n") + p;
  if (!files_.write.isEmpty())
    text += QStringLiteral("\n設定を保存するときは、読めないファイルを %1 として残します。")
                .arg(QFileInfo(BrokenName(files_.write)).fileName());
  return text;
}

bool SettingsSession::Save(const Settings& s, QString& failure) {
  const QString& path = files_.write;
  // A first run leaves its file behind, changed or not.
  if (path.isEmpty() || (SameSettings(s, loaded_) && QFileInfo::exists(path))) return true;
  // The file as it is now, not as it was at start: another program may
  // have broken it, or mended it, meanwhile.
  Settings scratch;
  if (!Fault(path, scratch).isEmpty() && ::rename(Bytes(path).c_str(), Bytes(BrokenName(path)).c_str()) != 0) {
    failure = Reason(SystemReason(errno));
    return false;
  }
  QDir().mkpath(QFileInfo(path).absolutePath());
  // Read, merge, write; the write checks under the writers' lock that the
  // file is still what was merged over, and the merge is done again if
  // another writer came in between.
  int error = ECANCELED;
  for (int attempt = 0; attempt < 10 && error == ECANCELED; ++attempt) {
    std::string before;
    ReadWholeFile(Bytes(path), before);
    const FileSnapshot read(before);
    Settings onDisk;
    ReadLayers(onDisk, nullptr);
    MergeChangedSettings(loaded_, s, onDisk);
    error = 0;
    if (WriteFileAtomically(Bytes(path), FormatSettingsText(onDisk), &error,
                            [&] { return !read.ChangedOnDisk(Bytes(path)); })) {
      loaded_ = s;
      return true;
    }
  }
  failure = Reason(SystemReason(error));
  return false;
}

}  // namespace kelmo
