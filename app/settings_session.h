// The settings of one editor session: read from their layers at start, and
// at the close only what this session changed written back, laid over the
// file as it is on disk then, so that what another program (kelmo register
// --write, a second editor) stored meanwhile is kept. A file that cannot be
// used is reported once and set aside as NAME.broken before anything is
// written over it.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/settings_location.h"
#include "model/settings.h"

namespace kelmo {

class SettingsSession {
 public:
  explicit SettingsSession(const SettingsFiles& files) : files_(files) {}

  // The layers over the defaults into s; what they held is kept for Save.
  void Load(Settings& s);

  // What to say about the files Load could not use (one message), or "".
  QString Problems() const;

  // Writes the values s holds that differ from what Load read, over the
  // written layer as it is now; nothing when none differ and the file is
  // there. False, with why in failure, when the file could not be written
  // or set aside.
  bool Save(const Settings& s, QString& failure);

  // The file Save writes ("" for none).
  const QString& WrittenFile() const { return files_.write; }

 private:
  // Reads every layer over the defaults into s; broken collects the files
  // that could not be used, with why.
  void ReadLayers(Settings& s, QStringList* broken) const;

  SettingsFiles files_;
  Settings loaded_;
  QStringList problems_;
};

}  // namespace kelmo
