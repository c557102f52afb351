// Whole-file reads and atomic, checked writes for the program's text files.
#pragma once

#include <string>
#include <string_view>

namespace kelmo {

// The file's bytes; false if it cannot be opened or read (a folder, say).
bool ReadWholeFile(const std::string& path, std::string& contents);

// Writes contents to a fresh file in path's folder and renames it over path,
// so a reader sees either the old file or the complete new one. Every write,
// the sync and the close are checked; on any failure the temporary file is
// removed, the old file is untouched and false is returned. A replaced file
// keeps its permission bits; a new one gets 0666 less the umask. A symbolic
// link at path stays and the file it points to is replaced.
bool WriteFileAtomically(const std::string& path, std::string_view contents);

}  // namespace kelmo
