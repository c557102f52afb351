#include "io/sgf_charset.h"

#include <errno.h>
#include <iconv.h>

#include <algorithm>
#include <cctype>

#include "braille/fold.h"

namespace kelmo {
namespace {

struct CharsetAlias {
  std::string_view folded;  // lower case, without '-' and '_'
  std::string_view iconv;
};

constexpr CharsetAlias kAliases[] = {
    {"utf8", "UTF-8"},          {"shiftjis", "CP932"},    {"sjis", "CP932"},
    {"cp932", "CP932"},         {"windows31j", "CP932"},  {"ms932", "CP932"},
    {"xsjis", "CP932"},         {"eucjp", "EUC-JP"},      {"xeucjp", "EUC-JP"},
    {"iso88591", "ISO-8859-1"}, {"latin1", "ISO-8859-1"}, {"usascii", "UTF-8"},
    {"ascii", "UTF-8"},
};

bool IsNameChar(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string FindCharsetProperty(std::string_view bytes) {
  for (std::size_t at = bytes.find("CA"); at != std::string_view::npos;
       at = bytes.find("CA", at + 2)) {
    // "CA" must be a whole property name, not the end of another one.
    if (at > 0 && IsNameChar(bytes[at - 1])) continue;
    std::size_t k = at + 2;
    while (k < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[k]))) ++k;
    if (k >= bytes.size() || bytes[k] != '[') continue;
    const std::size_t close = bytes.find(']', k + 1);
    if (close == std::string_view::npos) return "";
    std::string value(bytes.substr(k + 1, close - k - 1));
    value.erase(std::remove_if(value.begin(), value.end(),
                               [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
                value.end());
    return value;
  }
  return "";
}

std::string IconvCharsetName(std::string_view sgfName) {
  std::string folded;
  for (char c : sgfName)
    if (c != '-' && c != '_' && c != ' ')
      folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const CharsetAlias& a : kAliases)
    if (a.folded == folded) return std::string(a.iconv);
  return std::string(sgfName);
}

bool IsValidUtf8(std::string_view bytes, std::size_t* firstBad) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t at = pos;
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
      ++pos;
      continue;
    }
    if (DecodeUtf8(bytes, pos) == kBadUtf8) {
      if (firstBad) *firstBad = at;
      return false;
    }
  }
  return true;
}

DecodeStatus DecodeToUtf8(std::string_view bytes, const std::string& charset, std::string& out,
                          std::size_t& badOffset) {
  iconv_t cd = iconv_open("UTF-8", charset.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return DecodeStatus::UnknownCharset;
  out.clear();
  out.reserve(bytes.size() + bytes.size() / 2);
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char buffer[16384];
  DecodeStatus status = DecodeStatus::Ok;
  while (inLeft > 0) {
    char* to = buffer;
    std::size_t toLeft = sizeof buffer;
    const std::size_t r = iconv(cd, &in, &inLeft, &to, &toLeft);
    out.append(buffer, static_cast<std::size_t>(to - buffer));
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // EILSEQ or a sequence cut off by the end of the file.
      badOffset = static_cast<std::size_t>(in - bytes.data());
      status = DecodeStatus::BadBytes;
      break;
    }
  }
  iconv_close(cd);
  return status;
}

}  // namespace kelmo
