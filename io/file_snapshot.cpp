#include "io/file_snapshot.h"

#include <cerrno>
#include <functional>

#include "io/file_access.h"

namespace kelmo {

FileSnapshot::FileSnapshot(std::string_view contents)
    : size_(contents.size()), digest_(std::hash<std::string_view>()(contents)) {}

bool FileSnapshot::ChangedOnDisk(const std::string& path) const {
  std::string now;
  int error = 0;
  if (ReadWholeFile(path, now, kTextFileLimit, &error) != ReadStatus::Ok) return error != ENOENT;
  const FileSnapshot current(now);
  return current.size_ != size_ || current.digest_ != digest_;
}

}  // namespace kelmo
