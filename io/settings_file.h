// The settings file: 32 integers and the six dot keys on one line.
#pragma once

#include <string>
#include <string_view>

#include "model/settings.h"

namespace kelmo {

// Every item followed by one space, no line end. Values are written as they
// are; a key by its first byte, a cleared key as "--" and a blank or
// control byte as "-" and two hex digits ("-20" for a space), so that every
// key reads back as it was.
std::string FormatSettingsText(const Settings& s);

// Reads the numbers in file order until one is missing or not an int (that
// word then starts the keys), then up to six words whose first bytes become
// DotKeys (the two forms above read back as written); whatever is not read
// keeps its value. Values are kept as read,
// out of range or not: their users clamp them. Rebuilds DotKeysUpper.
void ReadSettingsText(std::string_view text, Settings& s);

// False, with s untouched, if the file cannot be opened or read.
bool ReadSettingsFile(const std::string& path, Settings& s);

// Atomic like every save; false on any failure.
bool WriteSettingsFile(const std::string& path, const Settings& s);

}  // namespace kelmo
