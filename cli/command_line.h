// A verb's options and arguments: declared as data, parsed by
// QCommandLineParser, and the help and error lines that come from them.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "cli/messages.h"

namespace kelmo::cli {

class Invocation;

struct OptionSpec {
  const char* name;       // without the dashes
  const char* valueName;  // shown in the help; nullptr for a flag
  Phrase help;
};

struct VerbSpec {
  const char* name;
  const char* synopsis;  // what follows "kelmo VERB" in the usage line
  Phrase summary;        // the lines --help shows under the usage line
  const OptionSpec* options;
  std::size_t optionCount;
  std::size_t minArguments, maxArguments;
  int (*run)(const Invocation&);
  // Single-dash words ("-5") are arguments, not options (braille's texts).
  bool dashWordsAreArguments = false;
};

// Unlimited arguments (braille's texts).
constexpr std::size_t kAnyCount = static_cast<std::size_t>(-1);

// The parsed arguments of one verb, and its way of reporting. Every string
// holds the bytes the system gave (file names need not be UTF-8).
class Invocation {
 public:
  Invocation(const VerbSpec& verb, const Messages& text) : verb_(verb), text_(text) {}

  const Messages& Texts() const { return text_; }
  const std::vector<std::string>& Arguments() const { return arguments_; }
  bool Has(const char* option) const;
  // The last value given to option, or fallback.
  std::string Value(const char* option, const std::string& fallback = "") const;

  // "kelmo VERB: message" and the usage line on stderr; returns 2.
  int UsageError(const std::string& message) const;
  // "kelmo VERB: message" on stderr; returns 1.
  int Failure(const std::string& message) const;
  // "kelmo VERB: message" on stderr, for a warning.
  void Warn(const std::string& message) const;

  // The name a message gives path: "-" is standard input or output.
  std::string InputName(const std::string& path) const;
  std::string OutputName(const std::string& path) const;

  // A whole number in [lo, hi] from option's value into out (left as it is
  // when the option is not given); 2 after a usage error, else 0.
  int Number(const char* option, int lo, int hi, int& out) const;

 private:
  friend int RunVerb(const VerbSpec&, const Messages&, int, char**);
  const VerbSpec& verb_;
  const Messages& text_;
  std::vector<std::string> arguments_;
  std::vector<std::pair<std::string, std::string>> options_;
};

// Parses the arguments after the verb and runs it. --help prints the verb's
// help on stdout (0); a usage error prints why and the usage on stderr (2).
int RunVerb(const VerbSpec& verb, const Messages& text, int argc, char** argv);

// "usage: kelmo VERB SYNOPSIS" followed by a line end.
std::string UsageLine(const VerbSpec& verb, const Messages& text);

}  // namespace kelmo::cli
