// Command-line file names as the bytes the system gave.
#pragma once

#include <QString>
#include <string>

namespace kelmo {

// The argument among argv[1..argc-1] that Qt decoded to text, as its own
// bytes and absolute against the working folder. A file name need not be
// UTF-8, and the decoded text (with replacement characters) would not give
// those bytes back. When no argument decodes to text, text's own bytes.
std::string FileArgumentBytes(int argc, const char* const* argv, const QString& text);

}  // namespace kelmo
