#include "app/app_forms.h"

#include "app/main_form.h"

namespace kelmo {

AppForms::AppForms() = default;
AppForms::AppForms(AppForms&&) noexcept = default;
AppForms& AppForms::operator=(AppForms&&) noexcept = default;

AppForms::~AppForms() {
  // The other windows are children of nothing; delete them before the main
  // window they point back to.
}

AppForms CreateForms(Diagram& d, Settings& s, Dialogs& dialogs, PrinterHolder&,
                     const QString& settingsPath) {
  AppForms forms;
  forms.main = std::make_unique<TIgo_Ruvo_MainForm>(d, s, dialogs, settingsPath);
  forms.main->AttachForms(forms.others);
  return forms;
}

}  // namespace kelmo
