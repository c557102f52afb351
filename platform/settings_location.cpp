#include "platform/settings_location.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kelmo {

namespace {

// Writable by its permission bits too, not only for this user: root may
// write anything, but a file without write bits is meant to stay as it is.
// The folder must take the new file that replaces it.
bool TakesAWrite(const QFileInfo& f) {
  constexpr QFile::Permissions kWriteBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
  return f.isFile() && f.isWritable() && (f.permissions() & kWriteBits) &&
         QFileInfo(f.absolutePath()).isWritable();
}

}  // namespace

SettingsFiles LayeredSettingsFiles(const QString& besideProgram, const QString& inConfigFolder) {
  const QFileInfo beside(besideProgram), config(inConfigFolder);
  SettingsFiles files;
  for (const QFileInfo& layer : {beside, config})
    if (layer.isFile()) files.read << layer.absoluteFilePath();
  if (TakesAWrite(config) || !TakesAWrite(beside))
    files.write = config.absoluteFilePath();
  else
    files.write = beside.absoluteFilePath();
  return files;
}

SettingsFiles DefaultSettingsFiles(const QString& programFolder) {
  const QString name = QString::fromLatin1(kSettingsFileName);
  // Named by the editor's folder rather than by whichever program asks, so
  // that kelmo --user-settings finds the very files the editor keeps.
  const QDir config(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                    QStringLiteral("/kelmo-ruvo"));
  SettingsFiles files = LayeredSettingsFiles(QDir(programFolder).filePath(name), config.filePath(name));
  files.recentFiles = config.filePath(QStringLiteral("recent-files"));
  return files;
}

}  // namespace kelmo
