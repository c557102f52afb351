// Where the settings file lives: beside the program (an administrator's
// defaults, or a portable copy) and in the user's configuration folder.
#pragma once

#include <QString>
#include <QStringList>

namespace kelmo {

constexpr const char* kSettingsFileName = "Kelmo_Ruvo_110_Shokika.ini";

// The settings files of one run: read in order, each over the ones before,
// and the one file the close writes. Empty: nothing read or written.
struct SettingsFiles {
  SettingsFiles() = default;
  // One file, read and written (the editor's --settings, and tests).
  SettingsFiles(const QString& single)  // NOLINT: a path stands for its file
      : read(single.isEmpty() ? QStringList() : QStringList{single}), write(single) {}

  QStringList read;
  QString write;
  // Where the list of recently used diagrams is kept (the configuration
  // folder's, for the editor's own settings); empty: the list lasts the run.
  QString recentFiles;
};

// The layers for a file beside the program and one in the configuration
// folder: each is read when it is there (read-only or not), the folder's
// over the program's. The close writes the top layer that takes a write:
// the folder's file when it is there and writable, else the program's when
// it is there and writable, else the folder's (made then). Writing below a
// file that is read over it would lose every change at the next start.
SettingsFiles LayeredSettingsFiles(const QString& besideProgram, const QString& inConfigFolder);

// LayeredSettingsFiles for the programs' folder and the user's
// configuration folder of the editor (~/.config/kelmo-ruvo), for the editor
// and for kelmo --user-settings alike (both are installed in one folder),
// with the list of recent files in that folder.
SettingsFiles DefaultSettingsFiles(const QString& programFolder);

}  // namespace kelmo
