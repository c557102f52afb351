// The command line of every verb from the input's NUL-separated words: the
// parser takes or refuses any argv without crashing, what it hands a verb
// keeps to the verb's declared options and argument count, and what would
// reach a terminal from those words is escaped.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/messages.h"
#include "cli/verbs.h"
#include "fuzz_input.h"
#include "io/shown_text.h"

namespace {

using kelmo::cli::Invocation;
using kelmo::cli::VerbSpec;

constexpr const VerbSpec* kVerbs[] = {
    &kelmo::cli::kInkVerb,   &kelmo::cli::kCheckVerb, &kelmo::cli::kExportVerb,    &kelmo::cli::kBrailleVerb,
    &kelmo::cli::kReadVerb,  &kelmo::cli::kPrintVerb, &kelmo::cli::kBookVerb,      &kelmo::cli::kCalibrateVerb,
    &kelmo::cli::kRegisterVerb, &kelmo::cli::kImportVerb,
};

// The verb being parsed, for Check: a verb's run is a plain function, so
// this is the one way to tell it what it was declared with.
const VerbSpec* chosen = nullptr;

bool Shown(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return true;
}

// What the verb would get: only its own options, as many arguments as it
// takes, and every word safe to show.
int Check(const Invocation& inv) {
  const std::vector<std::string>& args = inv.Arguments();
  KELMO_FUZZ_CHECK(args.size() >= chosen->minArguments && args.size() <= chosen->maxArguments);
  for (std::size_t k = 0; k < chosen->optionCount; ++k) {
    const char* name = chosen->options[k].name;
    if (!inv.Has(name)) continue;
    const std::string value = inv.Value(name);
    if (!chosen->options[k].valueName) KELMO_FUZZ_CHECK(value.empty());
    int number = -1;
    const int status = inv.Number(name, 0, 2400, number);
    KELMO_FUZZ_CHECK(status == 2 || (status == 0 && number >= 0 && number <= 2400));
  }
  for (const std::string& a : args) {
    KELMO_FUZZ_CHECK(Shown(kelmo::EscapedText(a)));
    KELMO_FUZZ_CHECK(Shown(kelmo::ShownValue(a)));
    const std::string quoted = kelmo::QuotedName(a);
    KELMO_FUZZ_CHECK(Shown(quoted));
    if (quoted != a) KELMO_FUZZ_CHECK(quoted.size() >= 2 && quoted.front() == '"' && quoted.back() == '"');
    else KELMO_FUZZ_CHECK(a.find(' ') == std::string::npos && (a.empty() || a.front() != '"'));
  }
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const kelmo::Messages text(data[0] & 1 ? kelmo::Language::kJapanese : kelmo::Language::kEnglish);
  VerbSpec verb = *kVerbs[(data[0] >> 1) % std::size(kVerbs)];
  verb.run = Check;
  chosen = &verb;
  std::vector<std::string> words;
  std::string word;
  for (size_t k = 1; k < size; ++k) {
    if (data[k] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[k]);
    }
  }
  if (size > 1) words.push_back(word);
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const int status = kelmo::cli::RunVerb(verb, text, static_cast<int>(words.size()), argv.data());
  KELMO_FUZZ_CHECK(status == 0 || status == 2);
  return 0;
}
