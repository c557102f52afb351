// The line of braille under an imported board that says who plays first.
#pragma once

#include <string>
#include <string_view>

#include "io/sgf_problem.h"
#include "model/phrase.h"
#include "model/diagram.h"

namespace kelmo {

// "くろせん" or "しろせん".
std::string_view SideCaption(bool whiteFirst);

// What a caption taken from the file is read from: the problem's name (GN),
// else the first line of its root comment that is not blank, whichever
// first reads as a caption: it begins with the side to play (黒先, 白番,
// Black to play) or is a short phrase (up to 20 characters) that is not a
// file-like name such as "temp", "1-103" or "GZP12". Chinese forms of Go
// words are given in their Japanese forms (黑 as 黒); spaces at either end
// are left out. Empty when neither reads as a caption.
std::string CaptionSource(const SgfProblem& p);

// text with the Chinese forms of the characters of Go terms in their
// Japanese forms: 黑先 as 黒先, 杀 as 殺.
std::string JapaneseForms(std::string_view text);

// Converts text as the braille window converts typed text and writes the
// cells from the left edge of board 0's square, one braille line below its
// bottom edge, wrapping at the sheet's right edge as the window does. False,
// with warning set and the cells that fitted kept, when the text does not
// convert or does not fit on the sheet.
bool PlaceCaption(Diagram& d, std::string_view utf8, Message& warning);

}  // namespace kelmo
