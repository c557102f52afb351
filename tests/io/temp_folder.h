// A fresh folder per test, removed with everything in it afterwards, and
// small helpers for the files in it.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kelmo::test {

class TempFolder {
 public:
  TempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kelmo-io-XXXXXX";
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (path_.empty()) return;
    // Tests make folders read-only; give them back their write bit first.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    for (const auto& e : fs::recursive_directory_iterator(path_, ec))
      if (e.is_directory(ec) && !e.is_symlink(ec))
        fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }

  bool ok() const { return !path_.empty(); }
  std::string Path(const std::string& name) const { return path_ + "/" + name; }
  const std::string& path() const { return path_; }

  // Names of the entries of dir, sorted, separated by spaces.
  static std::string ListingOf(const std::string& dir) {
    std::vector<std::string> sorted;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
      sorted.push_back(e.path().filename().string());
    std::sort(sorted.begin(), sorted.end());
    std::string names;
    for (const std::string& n : sorted) names += (names.empty() ? "" : " ") + n;
    return names;
  }

 private:
  std::string path_;
};

inline std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void PutFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string Fixture(const std::string& name) {
  return FileText(std::string(KELMO_TEST_DATA) + "/" + name);
}

}  // namespace kelmo::test
