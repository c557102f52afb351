#include "io/recent_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "io/file_access.h"

namespace kelmo {

namespace {

// A path with a line end in it cannot be one line of the list.
bool Keepable(const std::string& path) { return !path.empty() && path.find('\n') == std::string::npos; }

// Makes the folder of path and the folders above it, as mkdir -p does.
bool MakeFolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos || slash == 0) return true;
  const std::string folder = path.substr(0, slash);
  struct stat st {};
  if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  return MakeFolderOf(folder) && (::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST);
}

}  // namespace

std::vector<std::string> WithRecentFile(std::vector<std::string> list, const std::string& path) {
  if (!Keepable(path)) return list;
  list = WithoutRecentFile(std::move(list), path);
  list.insert(list.begin(), path);
  if (list.size() > kRecentFilesKept) list.resize(kRecentFilesKept);
  return list;
}

std::vector<std::string> WithoutRecentFile(std::vector<std::string> list, const std::string& path) {
  list.erase(std::remove(list.begin(), list.end(), path), list.end());
  return list;
}

std::vector<std::string> ReadRecentFiles(const std::string& listPath) {
  std::string text;
  if (ReadWholeFile(listPath, text) != ReadStatus::Ok) return {};
  std::vector<std::string> list;
  std::size_t start = 0;
  while (start < text.size() && list.size() < kRecentFilesKept) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (!line.empty() && std::find(list.begin(), list.end(), line) == list.end()) list.push_back(line);
    start = end + 1;
  }
  return list;
}

bool WriteRecentFiles(const std::string& listPath, const std::vector<std::string>& list) {
  std::string text;
  for (const std::string& path : list)
    if (Keepable(path)) text += path + '\n';
  return MakeFolderOf(listPath) && WriteFileAtomically(listPath, text);
}

}  // namespace kelmo
