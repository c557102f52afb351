// The settings file: 32 integers and the six dot keys on one line.
#pragma once

#include <string>
#include <string_view>

#include "model/phrase.h"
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

// What makes a text no sound settings file. A file this program writes has
// none; a hand-edited one may hold fewer numbers, and then no keys.
enum class SettingsFault {
  None,
  NumberTooLarge,  // a number beyond the range of an int ("2147483648")
  WordForNumber,   // a word where a number belongs, or keys after too few numbers
  TooManyItems,    // more than 32 numbers and 6 keys: another kind of file
};
SettingsFault FindSettingsFault(std::string_view text);

// Why a settings file cannot be used; nothing for None.
Message SettingsFaultMessage(SettingsFault fault);

// False, with s untouched, if the file cannot be opened or read. fault,
// when given, gets what is wrong with a file that was read; its values are
// taken as far as they read, as ReadSettingsText takes them.
// error, when given, gets the errno value behind a failed read.
bool ReadSettingsFile(const std::string& path, Settings& s, SettingsFault* fault = nullptr,
                      int* error = nullptr);

// Into into, every value that differs between before and after: what one
// session changed, laid over the file as another program left it.
void MergeChangedSettings(const Settings& before, const Settings& after, Settings& into);

// Whether a and b hold the same values, as the file stores them.
bool SameSettings(const Settings& a, const Settings& b);

// Atomic like every save; false on any failure.
bool WriteSettingsFile(const std::string& path, const Settings& s);

}  // namespace kelmo
