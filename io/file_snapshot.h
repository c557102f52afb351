// What a file held when this program last read or wrote it, so that a save
// can tell whether another program (or a second editor) wrote it meanwhile.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelmo {

class FileSnapshot {
 public:
  explicit FileSnapshot(std::string_view contents = {});

  // Whether the file at path holds other bytes now, or can no longer be
  // read. A file that is gone counts as unchanged: overwriting it loses
  // nothing.
  bool ChangedOnDisk(const std::string& path) const;

 private:
  std::size_t size_;
  std::size_t digest_;
};

}  // namespace kelmo
