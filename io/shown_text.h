// Text that came from a file or a command line, made safe to show on a
// terminal or to put into a line a script reads: the control characters a
// terminal would act on (ESC, a line end that would forge a line) written
// out, long values cut. Bytes that are not UTF-8 stay as they are: a file
// name in another encoding is still the file's name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelmo {

// Every C0 control byte and DEL as \xNN, the C1 controls and the Unicode
// line and paragraph separators as U+NNNN; all else unchanged.
std::string EscapedText(std::string_view text);

// EscapedText of at most limit characters of text, with "…" when cut.
std::string ShownValue(std::string_view text, std::size_t limit = 60);

// A file name for a line on stdout: as it is, or in double quotes (with \"
// and \\ inside) when it holds a control character or a space, or starts
// with a quote, so that no name can pass for more than one field or line.
std::string QuotedName(std::string_view name);

}  // namespace kelmo
