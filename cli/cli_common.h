// What several verbs share: the settings option, reading a diagram, the
// application object that drawing needs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/diagram.h"
#include "model/settings.h"

class QGuiApplication;

namespace kelmo::cli {

// Arguments split into options (with their values) and the rest. An option
// listed in valueOptions takes the next argument as its value.
struct ParsedArgs {
  std::vector<std::pair<std::string, std::string>> options;
  std::vector<std::string> positional;
  std::string error;  // set when an option is unknown or lacks its value
  bool Has(const std::string& name) const;
  std::string Value(const std::string& name, const std::string& fallback = "") const;
};
ParsedArgs ParseArgs(int argc, char** argv, const std::vector<std::string>& flagOptions,
                     const std::vector<std::string>& valueOptions);

// The defaults, or the file named by --settings. False (with a message on
// stderr) when a named file cannot be read.
bool LoadSettings(const ParsedArgs& args, Settings& s);

// Reads a .kel file; prints the editor's refusal on stderr when it cannot.
bool LoadDiagram(const std::string& path, Diagram& d);

// --display dots|kana|letters -> 2, 0, 1; -1 for anything else.
int DisplayFromName(const std::string& name);

// A QGuiApplication on the offscreen platform with the font mapping, for
// verbs that draw.
std::unique_ptr<QGuiApplication> StartDrawing();

}  // namespace kelmo::cli
