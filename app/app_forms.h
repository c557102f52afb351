// Start-up: the main window and, behind it, every other window of the
// program, each built the first time it is wanted.
#pragma once

#include <QString>
#include <memory>

#include "platform/settings_location.h"
#include "model/diagram.h"
#include "model/settings.h"

namespace kelmo {

class Dialogs;
class MainWindow;
class PrinterHolder;

// The main window, which reads the settings files, centred on its screen and
// not yet shown; the other windows come with it, unbuilt.
std::unique_ptr<MainWindow> CreateEditor(Diagram& d, Settings& s, Dialogs& dialogs, PrinterHolder& printer,
                                         const SettingsFiles& settingsFiles);

}  // namespace kelmo
