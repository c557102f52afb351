// The editor's list of recently used diagrams: the last .kel and .sgf files
// opened or saved, newest first, kept as a small file in the configuration
// folder (one path a line, as the bytes the system gave).
#pragma once

#include <string>
#include <vector>

namespace kelmo {

constexpr std::size_t kRecentFilesKept = 8;

// The list with path put first: once only, and no more than kRecentFilesKept.
std::vector<std::string> WithRecentFile(std::vector<std::string> list, const std::string& path);

// The list without path.
std::vector<std::string> WithoutRecentFile(std::vector<std::string> list, const std::string& path);

// The list kept at listPath: empty when there is none or it cannot be read;
// empty lines and any beyond kRecentFilesKept are left out.
std::vector<std::string> ReadRecentFiles(const std::string& listPath);

// Writes the list to listPath as WriteFileAtomically does, making its
// folder first when there is none. False when it could not be written.
bool WriteRecentFiles(const std::string& listPath, const std::vector<std::string>& list);

}  // namespace kelmo
