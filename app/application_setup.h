// What the editor sets on its application object before any window exists.
#pragma once

class QApplication;

namespace kelmo {

// The name of the menu entry (org.kelmoruvo.KelmoRuvo.desktop, after the
// AppStream id), which the window manager matches windows with.
constexpr const char* kDesktopName = "org.kelmoruvo.KelmoRuvo";

// Qt's own Japanese texts, so standard buttons and the file, print, colour and
// message dialogs speak Japanese like the rest of the program, whatever the
// user's locale (Japanese dates and sizes too); the window icon; and the menu entry the windows belong to (a
// Wayland desktop finds the icon and groups the windows through it).
// Returns false when Qt's translations are not installed: the editor still runs.
bool SetUpApplication(QApplication& app);

}  // namespace kelmo
