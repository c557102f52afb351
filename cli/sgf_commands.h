// What kelmo import and the SGF form of kelmo export do once their
// arguments are read.
#pragma once

#include <string>

#include "braille/japanese_reader.h"
#include "cli/command_line.h"
#include "io/sgf_import.h"
#include "model/diagram.h"

namespace kelmo::cli {

struct SgfImportRequest {
  std::string in;   // the SGF file
  std::string out;  // a .kel file, or a folder (ends in "/" or exists as one)
  int problem = 1;  // 1-based, for a file
  SgfImportOptions options;  // a Text caption is read as braille is written first
  bool captionFromSgf = false;  // each problem's CaptionSource, read the same way
  std::string dictionary = kDefaultDictionaryDir;  // for reading captions
};

// Writes the diagrams; one stdout line per written file ("PATH BoardKind K
// from X,Y"), then the warnings and refusals on stderr. 0 when every
// problem was written, 1 otherwise; nothing is written for a file that
// cannot be read.
int RunSgfImport(const Invocation& inv, const SgfImportRequest& request);

// Whether out names a folder: it ends in "/" or is an existing folder.
bool IsFolderTarget(const std::string& out);

// "<IN name>-NN.kel": number 1-based, zero-padded to the width of count
// and to at least two digits.
std::string ProblemFileName(const std::string& in, int number, int count);

}  // namespace kelmo::cli
