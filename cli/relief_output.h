// kelmo print relief: the tactile page as a solid for a 3D printer
// (model/relief_solid.h), a binary STL or a 3MF file.
#pragma once

#include <string>

#include "cli/command_line.h"

namespace kelmo::cli {

// The options only relief takes, for print's option table.
inline constexpr OptionSpec kBaseOption{
    "base", "MM", {"relief: the base plate's thickness in mm (1.2)", "relief：土台の厚さ（mm、既定 1.2）"}};
inline constexpr OptionSpec kLevelHeightOption{
    "mm-per-level", "MM",
    {"relief: the height of one strength level in mm (0.15)", "relief：印刷強度一段の高さ（mm、既定 0.15）"}};
inline constexpr OptionSpec kAreaOption{
    "area", "content|page",
    {"relief: the boards and braille with a 5 mm border, or the whole paper (content)",
     "relief：碁盤と点字に 5 mm の縁を付けた範囲か、用紙全体か（既定 content）"}};

// Whether any of those options was given.
bool HasReliefOptions(const Invocation& inv);

// Reads input (and --settings), builds the solid on the chosen paper and
// writes it to output: 0, 1 after naming the file and the reason, 2 after
// a usage error.
int WriteRelief(const Invocation& inv, const std::string& input, const std::string& output);

}  // namespace kelmo::cli
