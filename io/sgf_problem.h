// The problem each game tree of an SGF collection holds: the position before
// the first move of the main line, its markup, who plays first and the main
// line itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "io/sgf_reader.h"

namespace kelmo {

constexpr int kSgfBlack = 1;
constexpr int kSgfWhite = 2;
constexpr int kSgfMaxSize = 52;
// The name in AP of the files this program writes: in them a number or a
// triangle on a stone is an answer mark.
constexpr std::string_view kSgfApplication = "Kelmo Ruvo";

struct SgfPoint {
  int x = 0;  // column, 0 = left
  int y = 0;  // row, 0 = top
  friend bool operator==(SgfPoint a, SgfPoint b) { return a.x == b.x && a.y == b.y; }
};

struct SgfMove {
  int colour = kSgfBlack;
  bool pass = false;
  SgfPoint point;
};

enum class SgfMarkupKind { Label, Triangle, Mark };

struct SgfMarkup {
  SgfMarkupKind kind;
  SgfPoint point;
  std::string label;  // LB's text, SimpleText resolved
};

struct SgfProblem {
  int tree = 0;  // 0-based index of its game tree
  std::string game = "1";  // GM: 1 is Go
  bool ownFile = false;    // written by this program (AP)
  std::string name;  // GN
  std::string comment;  // the root's C, line breaks as "\n"
  int width = 19;
  int height = 19;
  std::vector<uint8_t> board;  // width * height: 0, kSgfBlack or kSgfWhite; [y * width + x]
  // PL; else the colour of the main line's first move; else the colour
  // every variation after the setup starts with; else 0.
  int toPlay = 0;
  std::vector<SgfMove> mainLine;
  std::vector<SgfMarkup> markup;
  int otherMarkup = 0;  // points of markup no diagram mark stands for (SQ, AR, ...)

  int At(SgfPoint p) const { return board[static_cast<std::size_t>(p.y * width + p.x)]; }
  // The stones in reading order: top to bottom, then left to right.
  std::vector<SgfPoint> Stones() const;
};

// Reads the problems of an SGF file's bytes one game tree at a time, so
// that only one is held. Every point of every node is checked against its
// tree's board: a point outside it or a value that is no point is an error
// with its place.
class SgfProblemReader {
 public:
  explicit SgfProblemReader(std::string_view bytes) : reader_(bytes) {}

  // The next problem; false at the end of the file or on an error.
  bool Next(SgfProblem& problem);
  bool Failed() const { return failed_; }
  const SgfError& Error() const { return error_; }
  const std::string& Charset() const { return reader_.Charset(); }
  std::vector<Message> Warnings() const { return reader_.Warnings(); }

 private:
  SgfReader reader_;
  SgfCollection tree_;
  int index_ = 0;
  bool failed_ = false;
  SgfError error_;
};

struct SgfProblems {
  bool ok = false;
  SgfError error;
  std::vector<SgfProblem> problems;
  std::vector<Message> warnings;
  std::string charset;
};

// Reads an SGF file's bytes into its problems, one per game tree; an error
// anywhere refuses the whole file, with the place.
SgfProblems ReadSgfProblems(std::string_view bytes);

// Reads the file at path (over 64 MB refused before reading).
SgfProblems ReadSgfFile(const std::string& path);

// The bytes of the file at path for an SgfProblemReader; false, with error
// set, when it cannot be read.
bool ReadSgfBytes(const std::string& path, std::string& bytes, SgfError& error);

// Whether the file name ends in ".sgf", in any case.
bool IsSgfName(std::string_view path);

}  // namespace kelmo
