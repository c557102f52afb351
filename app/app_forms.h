// Start-up: every window of the program, created once in a fixed order and
// living for the whole run.
#pragma once

#include <QString>
#include <memory>

#include "app/form_set.h"
#include "app/settings_location.h"
#include "model/diagram.h"
#include "model/settings.h"

class TIgo_Ruvo_MainForm;

namespace kelmo {

class Dialogs;
class PrinterHolder;

struct AppForms {
  AppForms();
  ~AppForms();
  AppForms(AppForms&&) noexcept;
  AppForms& operator=(AppForms&&) noexcept;

  std::unique_ptr<TIgo_Ruvo_MainForm> main;
  FormSet others;  // owned: deleted with the set
};

// Creates the main window (which reads the settings files),
// then the other windows in their order, all hidden.
AppForms CreateForms(Diagram& d, Settings& s, Dialogs& dialogs, PrinterHolder& printer,
                     const SettingsFiles& settingsFiles);

}  // namespace kelmo
