// Diagrams out as SGF: each board one game tree, so that reading the file
// back gives the same point codes.
#pragma once

#include <string>
#include <vector>

#include "model/diagram.h"
#include "model/phrase.h"

namespace kelmo {

// FF[4], CA[UTF-8], GM[1], SZ[N] per board; stones as AB/AW; answer marks,
// letters, kana and stars as LB, TR and MA; numbered stones as the main line
// in number order (a missing number as a pass); the sheet's braille read as
// kana in the first tree's C. What cannot be written (a second stone with
// the same number, a code no mark has) is left out with a line in warnings.
std::string FormatSgf(const Diagram& d, std::vector<Message>* warnings = nullptr);

// The braille of the sheet as kana, one line of text per line of cells;
// cells without a reading as Unicode braille, blank cells as spaces.
std::string BrailleAsKana(const Diagram& d);

// Writes FormatSgf(d) through the atomic writer. False with the errno value
// in error when it cannot.
bool WriteSgfFile(const std::string& path, const Diagram& d, std::vector<Message>* warnings,
                  int* error = nullptr);

}  // namespace kelmo
