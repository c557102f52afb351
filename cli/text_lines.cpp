#include "cli/text_lines.h"

#include "braille/fold.h"
#include "cli/command_line.h"
#include "cli/output.h"
#include "io/file_access.h"

namespace kelmo::cli {
namespace {

constexpr std::size_t kFlushAt = 1 << 16;

}  // namespace

void LineWriter::Add(std::string_view line) {
  buf_ += line;
  buf_ += '\n';
  if (buf_.size() >= kFlushAt) Flush();
}

bool LineWriter::Flush() {
  if (ok_) ok_ = WriteStandardOutput(buf_, error_);
  buf_.clear();
  return ok_;
}

bool LineWriter::Finish(const Invocation& inv) {
  if (Flush()) return true;
  inv.Warn(inv.Texts().Format(phrases::kCannotWrite, {inv.Texts()(phrases::kStandardOutput), SystemReason(error_)}));
  return false;
}

void DroppedCharacters::Add(char32_t cp, std::string_view bytes) {
  std::string shown(bytes);
  char buf[16];
  if (cp == kBadUtf8) {
    std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned char>(bytes[0]));
    shown = buf;
  } else if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029) {
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
    shown = buf;
  }
  if (seen_.size() > kShownAtMost || !seen_.insert(shown).second) return;
  list_ += seen_.size() > kShownAtMost ? " …" : (list_.empty() ? "" : " ") + shown;
}

void DroppedCharacters::AddAll(std::string_view utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t start = pos;
    const char32_t cp = DecodeUtf8(utf8, pos);
    Add(cp, utf8.substr(start, pos - start));
  }
}

}  // namespace kelmo::cli
