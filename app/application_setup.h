// What the editor sets on its application object before any window exists.
#pragma once

class QApplication;

namespace kelmo {

// The name of the menu entry (kelmo-ruvo.desktop) and of the icon in the theme.
constexpr const char* kDesktopName = "kelmo-ruvo";

// Qt's own Japanese texts, so standard buttons and the file, print, colour and
// message dialogs speak Japanese like the rest of the program, whatever the
// user's locale (Japanese dates and sizes too); the window icon; and the menu entry the windows belong to (a
// Wayland desktop finds the icon and groups the windows through it).
// Returns false when Qt's translations are not installed: the editor still runs.
bool SetUpApplication(QApplication& app);

}  // namespace kelmo
