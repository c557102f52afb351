// A ZIP archive made in one go, as package formats built on it (3MF's OPC
// package) take it: each entry deflated with its CRC-32, then the central
// directory. Entries are dated 1980-01-01 so that the same entries always
// make the same bytes. No ZIP64: every entry and the whole archive stay
// under 4 GiB, and there are fewer than 65,535 entries.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelmo {

struct ZipEntry {
  std::string name;  // ASCII, '/' between folders
  std::string_view contents;
};

// The archive's bytes; empty when an entry cannot be compressed or the
// archive would outgrow the format.
std::string ZipArchive(const std::vector<ZipEntry>& entries);

}  // namespace kelmo
