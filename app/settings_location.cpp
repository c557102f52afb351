#include "app/settings_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kelmo {

QString DefaultSettingsPath() {
  const QString name = QString::fromLatin1(kSettingsFileName);
  const QFileInfo beside(QDir(QCoreApplication::applicationDirPath()).filePath(name));
  if (beside.exists() && beside.isWritable()) return beside.absoluteFilePath();
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(name);
}

}  // namespace kelmo
