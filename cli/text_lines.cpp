#include "cli/text_lines.h"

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

}  // namespace kelmo::cli
