// The diagram file (.kel): exact text in both directions.
#pragma once

#include <string>
#include <string_view>

#include "io/file_snapshot.h"
#include "model/diagram.h"
#include "model/phrase.h"

namespace kelmo {

// The file's text for d, byte for byte as older copies of the program write
// it: CR LF line ends, every number followed by one space, no line end after
// the last number.
std::string FormatDiagramText(const Diagram& d);

// Where a text that is cut short ends: inside the point codes its layout
// code declares, before the cell count, or inside the cells that count
// declares. declared and present count numbers.
struct DiagramCutShort {
  enum Where { No, InTheBoards, BeforeTheCellCount, InTheCells } where = No;
  int declared = 0;
  int present = 0;
};

// Reads a diagram text into d. On success the layout, both grids, the cells,
// the top margin (kept when the file ends before it; 80 for layout 62; held
// to the トップ box's 10 to 500) and the geometry are replaced and true is
// returned. A text that cannot be a diagram, or one that ends before the
// numbers it declares (a file cut short by a full disk or a broken copy),
// returns false and leaves d exactly as it was; cut, when given, then says
// where such a text ends.
bool ReadDiagramText(std::string_view text, Diagram& d, DiagramCutShort* cut = nullptr);

enum class FileStatus { Ok, CannotOpen, NotADiagram, CannotWrite, ChangedOnDisk };

// Reads the file at path (the bytes the system gave) with ReadDiagramText.
// When read is given and the diagram was taken, it gets what the file held.
FileStatus ReadDiagramFile(const std::string& path, Diagram& d, FileSnapshot* read = nullptr,
                           DiagramCutShort* cut = nullptr);

// Where a file cut short ends, or nothing when it is not.
Message CutShortMessage(const DiagramCutShort& cut);

// Writes the whole text to a temporary file in the same folder, checks every
// write and the flush, then renames it over path. On failure the old file is
// untouched and CannotWrite is returned; on success written, when given,
// gets what the file now holds. With expected, the file is compared with it
// under the writers' lock just before the rename: ChangedOnDisk, and nothing
// written, when someone else wrote it since.
FileStatus WriteDiagramFile(const std::string& path, const Diagram& d,
                            FileSnapshot* written = nullptr, const FileSnapshot* expected = nullptr);

// The refusal of a file that is not a diagram.
Message NotADiagramMessage();

// The editor's refusal of a file that cannot be opened or read.
Message CannotOpenMessage(const std::string& path);

// path with the extension of its file name (the part after the last '/')
// replaced by ext from the name's last dot on, or ext appended when the name
// has no dot: problem1 -> problem1.kel, a.b.txt -> a.b.kel.
std::string WithExtension(const std::string& path, const std::string& ext);

// Whether path ends in extension (".sgf"), in either case of its letters.
bool HasExtension(std::string_view path, std::string_view extension);

}  // namespace kelmo
