// Where kelmo's results go: a file written atomically, or standard output
// ("-"), every write checked.
#pragma once

#include <string>
#include <string_view>

#include "io/file_access.h"

namespace kelmo::cli {

// Writes bytes to stdout and flushes. False, with error the errno value
// behind it, when the system refused them.
bool WriteStandardOutput(std::string_view bytes, int& error);

// Writes bytes to the file at path through the atomic writer, or to stdout
// when path is "-". False, with error the errno value behind it, on failure.
bool WriteOutput(const std::string& path, std::string_view bytes, int& error);

// Writes what produce makes to the file at path through the atomic
// writer's streaming form (io/file_access.h), for outputs too large to hold.
bool WriteStreamedOutput(const std::string& path, const ContentProducer& produce, int& error);

// Flushes and closes stdout once the verb is done: a full disk or a closed
// descriptor shows only here for output that was still buffered. False,
// with error the errno value, when anything written to it was lost.
bool CloseStandardOutput(int& error);

// True when writing output would replace the file input names: the same
// device and inode, whatever the spelling, links included. "-" stands for
// the descriptor of standard input or output.
bool SameFile(const std::string& input, const std::string& output);

}  // namespace kelmo::cli
