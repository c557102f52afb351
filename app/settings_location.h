// Where the settings file lives.
#pragma once

#include <QString>

namespace kelmo {

constexpr const char* kSettingsFileName = "Kelmo_Ruvo_110_Shokika.ini";

// The file beside the program when one is already there and writable (a
// portable copy); otherwise the same name in the user's configuration folder.
QString DefaultSettingsPath();

}  // namespace kelmo
