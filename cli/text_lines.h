// What the text verbs (braille, read) share: the lines of standard input
// and the lines of standard output.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "braille/dropped_characters.h"
#include "cli/command_line.h"
#include "cli/messages.h"
#include "io/file_access.h"

namespace kelmo::cli {

// The MeCab dictionary of the reading step, for braille --japanese and read.
inline constexpr OptionSpec kDictionaryOption{
    "dictionary", "DIR",
    {"the MeCab dictionary (IPADIC, UTF-8) to read with (/var/lib/mecab/dic/ipadic-utf8)",
     "読みに使う MeCab の辞書（IPADIC、UTF-8。既定 /var/lib/mecab/dic/ipadic-utf8）"}};

// No line the braille window takes comes near this; a longer one is refused
// without being held whole (stdin may be endless).
constexpr std::size_t kLineLimit = 1 << 16;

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

// Each TEXT argument, or else each line of stdin, handed to add until it
// returns false; then finish(whole) ends the output and gives the exit
// status, whole being false when add refused a text or a line of stdin was
// longer than kLineLimit. The second case is said with longLine when there
// is one. A read error of stdin ends the output and is the verb's failure.
template <typename Add, typename Finish>
int EachTextOrInputLine(const Invocation& inv, Add add, Finish finish, const Phrase* longLine = nullptr) {
  if (!inv.Arguments().empty()) {
    for (const std::string& text : inv.Arguments())
      if (!add(text)) return finish(false);
    return finish(true);
  }
  errno = 0;
  bool taken = true;
  const bool whole = EachInputLine([&](const std::string& line) { return taken = add(line); });
  if (std::ferror(stdin)) {
    const int error = errno ? errno : EIO;
    finish(whole);
    return inv.Failure(inv.Texts().Format(phrases::kCannotRead,
                                          {inv.Texts()(phrases::kStandardInput), SystemReason(error)}));
  }
  if (!whole && taken && longLine) inv.Warn(inv.Texts()(*longLine));
  return finish(whole);
}

// Lines for stdout, gathered and written in large pieces: scripts pipe whole
// files.
class LineWriter {
 public:
  // line and a line end.
  void Add(std::string_view line);
  // False once stdout has refused any output.
  bool Flush();
  // Flushes; false, having said why, when stdout refused anything.
  bool Finish(const Invocation& inv);

 private:
  bool ok_ = true;
  int error_ = 0;
  std::string buf_;
};

}  // namespace kelmo::cli
