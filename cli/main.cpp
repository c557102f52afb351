// kelmo: what the editor does, without windows, for scripts.
#include <malloc.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>
#include <string>

#include "kelmo_version.h"
#include "cli/command_line.h"
#include "cli/messages.h"
#include "cli/output.h"
#include "cli/verbs.h"
#include "io/file_access.h"
#include "io/shown_text.h"
#include "io/temporaries_in_flight.h"

namespace kelmo::cli {
namespace {

// Freed memory a process keeps for what it allocates next.
constexpr int kKeptFreeMemory = 32 << 20;

// Verbs, in the order --help lists them.
constexpr const VerbSpec* kVerbs[] = {
    &kInkVerb, &kCheckVerb, &kExportVerb, &kBrailleVerb, &kReadVerb, &kPrintVerb, &kBookVerb,
    &kCalibrateVerb, &kRegisterVerb, &kImportVerb,
};

std::string Usage(const Messages& text) {
  std::string out = std::string(text(phrases::kUsage)) + " kelmo VERB [OPTIONS] ...\n";
  for (const VerbSpec* v : kVerbs) out += std::string("  kelmo ") + v->name + " " + v->synopsis + "\n";
  out += "  kelmo --version\n  kelmo --help\n";
  return out + text(phrases::kVerbHelpHint) + "\n";
}

int UsageError(const Messages& text, const std::string& message) {
  if (!message.empty()) std::fprintf(stderr, "kelmo: %s\n", EscapedText(message).c_str());
  std::fputs(Usage(text).c_str(), stderr);
  return 2;
}

int Run(const Messages& text, int argc, char** argv) {
  if (argc < 2) return UsageError(text, "");
  const char* verb = argv[1];
  if (std::strcmp(verb, "--version") == 0) {
    std::printf("kelmo %s\n", KELMO_VERSION);
    return 0;
  }
  if (std::strcmp(verb, "--help") == 0 || std::strcmp(verb, "-h") == 0) {
    std::fputs(Usage(text).c_str(), stdout);
    return 0;
  }
  const auto* found = std::find_if(std::begin(kVerbs), std::end(kVerbs),
                                   [&](const VerbSpec* v) { return std::strcmp(v->name, verb) == 0; });
  if (found != std::end(kVerbs)) return RunVerb(**found, text, argc - 2, argv + 2);
  const bool option = verb[0] == '-' && verb[1] != '\0';
  return UsageError(text, text.Format(option ? phrases::kUnknownOption : phrases::kUnknownVerb, {ShownValue(verb)}));
}

}  // namespace
}  // namespace kelmo::cli

int main(int argc, char** argv) {
  using namespace kelmo::cli;
  const kelmo::Messages text(LanguageFromEnvironment());
  // The system's reasons (strerror) in the user's language and its
  // characters; numbers keep the C locale, so stdout reads the same anywhere.
  std::setlocale(LC_MESSAGES, "");
  std::setlocale(LC_CTYPE, "");
  // A write over the file-size limit then fails with EFBIG and is reported
  // with the file and the reason (exit 1), as a full disk is.
  std::signal(SIGXFSZ, SIG_IGN);
  // Pages are drawn and let go one after another, each some hundred
  // kilobytes of content: kept for the next page, that memory is not
  // handed back to the system and faulted in again for every page.
  mallopt(M_TRIM_THRESHOLD, kKeptFreeMemory);
  mallopt(M_MMAP_THRESHOLD, kKeptFreeMemory);
  // A folder import stopped by ^C or a kill takes its unfinished files
  // with it instead of leaving them for the next save in that folder.
  kelmo::RemoveTemporariesOnSignals();
  int status;
  try {
    status = Run(text, argc, argv);
  } catch (const std::bad_alloc&) {
    // Inputs are bounded; what is left (a page too large for memory) is a
    // failure to report, not a crash.
    std::fprintf(stderr, "kelmo: %s\n", text(phrases::kOutOfMemory));
    status = 1;
  }
  // Output still buffered (check's line, --help, --version) fails only
  // here: a full disk or a closed pipe must not pass for success. A verb
  // that failed has already said why.
  int error = 0;
  if (!CloseStandardOutput(error) && status == 0) {
    std::fprintf(stderr, "kelmo: %s\n",
                 text.Format(phrases::kCannotWrite, {text(phrases::kStandardOutput), kelmo::SystemReason(error)})
                     .c_str());
    return 1;
  }
  return status;
}
