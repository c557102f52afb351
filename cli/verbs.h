// The verbs of the kelmo command line.
//
// Adding a verb VERB:
//  1. cli/verb_VERB.cpp: a constexpr OptionSpec table of its options (the
//     shared ones, kSettingsOption and kDisplayOption, are in cli_common.h),
//     its summary as a Phrase (English, Japanese), a function
//     `int Run(const Invocation& inv)` (in an unnamed namespace) and the
//     definition
//       const VerbSpec kVERBVerb = {"VERB", "SYNOPSIS", kSummary, kOptions,
//                                   std::size(kOptions), minArgs, maxArgs, Run};
//     The parser has already handled --help, unknown options, missing
//     values and the argument count; inv.Arguments() are the positional
//     arguments, inv.Has/Value/Number the options. Report through
//     inv.UsageError (2), inv.Failure (1) and inv.Warn with Phrases, so
//     messages follow the locale; stdout is data and never translated.
//     Inputs through LoadDiagram/LoadSettings/LoadText ("-" is stdin,
//     bounded), outputs through ChooseFormat, RefuseSameFile and SaveOutput
//     ("-" is stdout; a new --format is a row of kFormats in cli_common.cpp).
//     Single-dash words as arguments (texts): dashWordsAreArguments.
//  2. Declare kVERBVerb below and add &kVERBVerb to kVerbs in main.cpp.
// tests/cli drives the real binary: add rows to its tables.
#pragma once

#include "cli/command_line.h"

namespace kelmo::cli {

extern const VerbSpec kInkVerb;
extern const VerbSpec kCheckVerb;
extern const VerbSpec kExportVerb;
extern const VerbSpec kBrailleVerb;
extern const VerbSpec kReadVerb;
extern const VerbSpec kPrintVerb;
extern const VerbSpec kBookVerb;
extern const VerbSpec kCalibrateVerb;
extern const VerbSpec kRegisterVerb;
extern const VerbSpec kImportVerb;

}  // namespace kelmo::cli
