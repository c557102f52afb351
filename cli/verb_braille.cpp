// kelmo braille [--unicode] [TEXT...]: each text, or else each line of stdin,
// as the braille cells the writing window makes of it, one line each.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_set>

#include "braille/convert.h"
#include "braille/dot_notation.h"
#include "braille/fold.h"
#include "cli/cli_common.h"
#include "cli/output.h"
#include "cli/verbs.h"
#include "io/file_access.h"

namespace kelmo::cli {
namespace {

constexpr OptionSpec kOptions[] = {
    {"unicode", nullptr,
     {"write Unicode braille instead of dot numbers", "点番号でなく Unicode の点字で書きます"}},
};

constexpr Phrase kTooLong{"the text does not fit the braille window", "これ以上点字を記入できません。"};
constexpr Phrase kDropped{"left out, no braille for: %1", "点字にできない文字を除きました: %1"};

constexpr std::size_t kFlushAt = 1 << 16;
// No line the window takes comes near this; a longer one is refused
// without being held whole (stdin may be endless).
constexpr std::size_t kLineLimit = 1 << 16;

// Folds text as the window does, one character at a time, so that the
// characters it cannot write are named, each once, in the order they came.
class Folder {
 public:
  // The converter's bytes for utf8.
  const std::string& Fold(std::string_view utf8) {
    folded_.clear();
    for (std::size_t pos = 0; pos < utf8.size();) {
      const std::size_t start = pos;
      const char32_t cp = DecodeUtf8(utf8, pos);
      const std::size_t before = folded_.size();
      folded_ += FoldToConverterBytes(utf8.substr(start, pos - start));
      if (folded_.size() == before) Dropped(cp, utf8.substr(start, pos - start));
    }
    return folded_;
  }
  const std::string& DroppedList() const { return list_; }

 private:
  void Dropped(char32_t cp, std::string_view bytes) {
    const std::string shown = Shown(cp, bytes);
    if (seen_.insert(shown).second) list_ += (list_.empty() ? "" : " ") + shown;
  }
  // Printable characters as they are; controls and broken bytes by number.
  static std::string Shown(char32_t cp, std::string_view bytes) {
    char buf[16];
    if (cp == kBadUtf8)
      std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned char>(bytes[0]));
    else if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029)
      std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
    else
      return std::string(bytes);
    return buf;
  }
  std::string folded_;
  std::unordered_set<std::string> seen_;
  std::string list_;
};

// Output is gathered and written in large pieces: scripts pipe whole files.
class Output {
 public:
  explicit Output(bool unicode) : unicode_(unicode) {}

  // False, with nothing added, when the text does not fit the window.
  bool AddLine(std::string_view utf8) {
    ConvertToBraille(folder_.Fold(utf8), cells_);
    if (cells_.Overflow) return false;
    for (int k = 0; k < cells_.PendingCount; ++k) {
      const int p = cells_.PendingCells[k];
      if (unicode_) {  // U+2800 + pattern
        buf_ += '\xE2';
        buf_ += static_cast<char>(0xA0 | (p >> 6));
        buf_ += static_cast<char>(0x80 | (p & 0x3F));
      } else {
        if (k > 0) buf_ += ' ';
        buf_ += DotNotation(p);
      }
    }
    buf_ += '\n';
    if (buf_.size() >= kFlushAt) Flush();
    return true;
  }

  // False once stdout has refused any output.
  bool Flush() {
    if (ok_) ok_ = WriteStandardOutput(buf_, error_);
    buf_.clear();
    return ok_;
  }

  // The exit status: the output written, the warning and refusals said.
  int Finish(const Invocation& inv, bool fitted) {
    Flush();
    if (!folder_.DroppedList().empty()) inv.Warn(inv.Texts().Format(kDropped, {folder_.DroppedList()}));
    if (!fitted) inv.Warn(inv.Texts()(kTooLong));
    if (!ok_)
      inv.Warn(inv.Texts().Format(phrases::kCannotWrite,
                                  {inv.Texts()(phrases::kStandardOutput), SystemReason(error_)}));
    return fitted && ok_ ? 0 : 1;
  }

 private:
  bool unicode_;
  bool ok_ = true;
  int error_ = 0;
  PendingBuffer cells_;
  Folder folder_;
  std::string buf_;
};

// Calls take(line) for each line of stdin (CR LF or LF, the last one
// without an end too) until it returns false. False when a line is longer
// than kLineLimit.
template <typename Take>
bool EachInputLine(Take take) {
  std::string line;
  char chunk[1 << 14];
  std::size_t n;
  bool going = true;
  while (going && (n = std::fread(chunk, 1, sizeof chunk, stdin)) > 0) {
    for (std::size_t start = 0; going && start < n;) {
      const void* found = std::memchr(chunk + start, '\n', n - start);
      const std::size_t end = found ? static_cast<std::size_t>(static_cast<const char*>(found) - chunk) : n;
      if (line.size() + (end - start) > kLineLimit) return false;
      line.append(chunk + start, end - start);
      start = end;
      if (found) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        going = take(line);
        line.clear();
        ++start;
      }
    }
  }
  if (going && !line.empty()) {
    if (line.back() == '\r') line.pop_back();
    going = take(line);
  }
  return going;
}

int Run(const Invocation& inv) {
  Output out(inv.Has("unicode"));
  if (!inv.Arguments().empty()) {
    for (const std::string& text : inv.Arguments())
      if (!out.AddLine(text)) return out.Finish(inv, false);
    return out.Finish(inv, true);
  }
  errno = 0;
  const bool fitted = EachInputLine([&](const std::string& line) { return out.AddLine(line); });
  if (std::ferror(stdin)) {
    const int error = errno ? errno : EIO;
    out.Finish(inv, fitted);
    return inv.Failure(inv.Texts().Format(phrases::kCannotRead,
                                          {inv.Texts()(phrases::kStandardInput), SystemReason(error)}));
  }
  return out.Finish(inv, fitted);
}

}  // namespace

const VerbSpec kBrailleVerb = {
    "braille", "[--unicode] [TEXT...]",
    {"Each TEXT, or else each line of standard input, as the braille cells the\n"
     "writing window makes of it, one line each: dot numbers (\"3456 1 12\", 0 for\n"
     "a blank) or Unicode braille. Characters without braille are left out and named.",
     "各 TEXT を（なければ標準入力の各行を）点字記入ウィンドウと同じ点字にし、\n"
     "一行ずつ書きます。点番号（\"3456 1 12\"、空白は 0）か Unicode の点字です。\n"
     "点字にできない文字は除き、その文字を示します。"},
    kOptions, std::size(kOptions), 0, kAnyCount, Run, true};

}  // namespace kelmo::cli
