// The text encodings SGF files come in. The tree's brackets are found on the
// raw bytes, stepping over whole characters of the file's charset (a
// Shift_JIS or GBK trail byte can be "\" or "]"), and each value is decoded
// to UTF-8 on its own, so one value that is no text in the charset costs
// that value only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelmo {

// How a charset lays its characters out in bytes.
enum class ByteLayout { Single, Utf8, ShiftJis, EucJp, Gb18030, Big5, Uhc };

struct SgfCharset {
  std::string iconv;  // the name iconv knows it by
  ByteLayout layout = ByteLayout::Utf8;
};

// The value of the first CA property in the raw bytes ("" when there is
// none). Its value is ASCII in every encoding we read.
std::string FindCharsetProperty(std::string_view bytes);

// The charset an SGF CA name stands for: GB2312 and GBK as GB18030, the
// Shift_JIS family as CP932, Big5 as CP950 and EUC-KR as CP949 (each the
// superset that files written under the smaller name really use), EUC-JP,
// ISO-8859-1, UTF-8. An unknown name keeps its spelling, laid out as UTF-8.
SgfCharset CharsetFromName(std::string_view sgfName);

// The charsets a file without CA that is not UTF-8 may be in, the more
// likely first where the bytes cannot tell them apart.
const std::vector<SgfCharset>& GuessedCharsets();

// The length in bytes of the character starting at bytes[at] (at least 1);
// an ASCII byte is always a character of its own.
std::size_t CharacterLength(ByteLayout layout, std::string_view bytes, std::size_t at);

bool IsValidUtf8(std::string_view bytes);

// Decodes many values of one charset to UTF-8.
class TextDecoder {
 public:
  explicit TextDecoder(const std::string& iconvName);
  ~TextDecoder();
  TextDecoder(const TextDecoder&) = delete;
  TextDecoder& operator=(const TextDecoder&) = delete;

  // False when iconv does not know the charset.
  bool Known() const { return known_; }
  // Appends bytes as UTF-8 to out; false, with out as it was, when they are
  // no text in the charset.
  bool Decode(std::string_view bytes, std::string& out);

 private:
  void* cd_;
  bool known_;
};

// How likely text (UTF-8, decoded from some charset) is the text of a Go
// problem: kana, ordinary ideographs and the characters of Go terms score,
// private-use and rare characters count against it, and hangul and
// half-width kana count only in text without ideographs (a Chinese text read
// as Korean or as Shift_JIS mixes both).
int TextLikelihood(std::string_view utf8);

}  // namespace kelmo
