#include "io/zip_archive.h"

#include <zlib.h>

#include <cstdint>
#include <limits>

namespace kelmo {

namespace {

constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kCentralHeader = 0x02014b50;
constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::uint16_t kVersion = 20;  // 2.0: deflate
constexpr std::uint16_t kDeflated = 8;
constexpr std::uint16_t kTime = 0;                        // 00:00:00
constexpr std::uint16_t kDate = (0 << 9) | (1 << 5) | 1;  // 1980-01-01

void Put16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::string& out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v & 0xffff));
  Put16(out, static_cast<std::uint16_t>(v >> 16));
}

// Raw deflate (no zlib header), as ZIP stores it; false when zlib fails.
bool Deflate(std::string_view in, std::string& out) {
  z_stream z{};
  // The fastest level: a sheet packs to a fifth of its STL even so, in two
  // thirds of the time the default level takes.
  if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
  out.resize(deflateBound(&z, static_cast<uLong>(in.size())));
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  z.avail_in = static_cast<uInt>(in.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return status == Z_STREAM_END;
}

// What the local header and the central directory both say of an entry.
struct Described {
  std::uint32_t crc, packedSize, size;
  std::uint16_t nameSize;
};

void PutDescription(std::string& out, const Described& d) {
  Put16(out, kVersion);  // needed to extract
  Put16(out, 0);         // flags
  Put16(out, kDeflated);
  Put16(out, kTime);
  Put16(out, kDate);
  Put32(out, d.crc);
  Put32(out, d.packedSize);
  Put32(out, d.size);
  Put16(out, d.nameSize);
  Put16(out, 0);  // extra field
}

}  // namespace

std::string ZipArchive(const std::vector<ZipEntry>& entries) {
  constexpr std::uint64_t kLimit = std::numeric_limits<std::uint32_t>::max();
  if (entries.size() >= std::numeric_limits<std::uint16_t>::max()) return {};
  std::string out, directory, packed;
  for (const ZipEntry& e : entries) {
    if (e.contents.size() > kLimit || e.name.size() > std::numeric_limits<std::uint16_t>::max() ||
        !Deflate(e.contents, packed))
      return {};
    const std::uint64_t offset = out.size();
    if (offset + 30 + e.name.size() + packed.size() > kLimit) return {};
    const Described d{static_cast<std::uint32_t>(
                          crc32_z(0, reinterpret_cast<const Bytef*>(e.contents.data()), e.contents.size())),
                      static_cast<std::uint32_t>(packed.size()), static_cast<std::uint32_t>(e.contents.size()),
                      static_cast<std::uint16_t>(e.name.size())};
    Put32(out, kLocalHeader);
    PutDescription(out, d);
    out += e.name;
    out += packed;

    Put32(directory, kCentralHeader);
    Put16(directory, kVersion);  // made by: MS-DOS attributes, version 2.0
    PutDescription(directory, d);
    Put16(directory, 0);  // comment
    Put16(directory, 0);  // disk
    Put16(directory, 0);  // internal attributes
    Put32(directory, 0);  // external attributes
    Put32(directory, static_cast<std::uint32_t>(offset));
    directory += e.name;
  }
  const std::uint64_t directoryAt = out.size();
  if (directoryAt + directory.size() + 22 > kLimit) return {};
  out += directory;
  Put32(out, kEndOfDirectory);
  Put16(out, 0);  // this disk
  Put16(out, 0);  // the directory's disk
  Put16(out, static_cast<std::uint16_t>(entries.size()));
  Put16(out, static_cast<std::uint16_t>(entries.size()));
  Put32(out, static_cast<std::uint32_t>(directory.size()));
  Put32(out, static_cast<std::uint32_t>(directoryAt));
  Put16(out, 0);  // comment
  return out;
}

}  // namespace kelmo
