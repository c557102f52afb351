// A diagram and settings from fuzzer bytes: mostly real layouts and values,
// with anything an int holds mixed in. Cells are laid out the way text is
// written: mostly runs along a row, with jumps and raw values.
#pragma once

#include <optional>

#include "fuzz_input.h"
#include "model/diagram.h"
#include "model/settings.h"

namespace kelmo::fuzz {

// The layout (a tag below 0xC0 picks a real one, else any code follows),
// the margin, the geometry, then a count of points and each point's place
// and code.
inline void ReadBoard(FuzzInput& in, Diagram& d) {
  const uint8_t kindTag = in.Byte();
  d.BoardKind = kindTag < 0xC0 ? kBoardKinds[kindTag % kBoardKinds.size()] : in.Number();
  d.TopMargin = in.Number();
  for (int points = in.Byte(); points > 0; --points) {
    const int at = in.Byte() % (2 * kMaxLines * kMaxLines);
    d.Grid[at / 81][at % 81 / 9][at % 9] = in.Number();
  }
}

// The six colours, the ink font size and the bold choice.
inline void ReadLook(FuzzInput& in, Settings& s) {
  ColorScheme& c = s.Colors;
  for (Rgb* rgb : {&c.Board, &c.Line, &c.Star, &c.Black, &c.White, &c.Number}) {
    rgb->r = in.Number();
    rgb->g = in.Number();
    rgb->b = in.Number();
  }
  s.InkFontSize = in.Number();
  s.InkBold = in.Number();
}

// Fills d's cells from the rest of the input. A count tag of 0xF0 or more
// is followed by a raw count that replaces the number of cells read (a
// Diagram is plain data: nothing keeps it in 0..kCellCapacity). Then each
// cell: a tag below 0x80 is the next cell of the row (one CellPitch on)
// with pattern tag & 63; up to 0xBF a new position (two 16-bit values)
// with pattern tag & 63; above it raw x, y and pattern.
inline void ReadCells(FuzzInput& in, Diagram& d) {
  std::optional<int> rawCount;
  if (in.Byte() >= 0xF0) rawCount = in.Int32();
  int count = 0;
  int x = 40 - CellPitch, y = 50;
  while (!in.empty() && count < kCellCapacity) {
    const uint8_t tag = in.Byte();
    BrailleCell& c = d.BrailleCells[count++];
    if (tag < 0x80) {
      // Far off the sheet the next step would overflow; start over there.
      x = x > 1000000 ? 40 : x + CellPitch;
      c = {x, y, tag & 63};
    } else if (tag < 0xC0) {
      x = in.Int16();
      y = in.Int16();
      c = {x, y, tag & 63};
    } else {
      c.x = in.Int32();
      c.y = in.Int32();
      c.pattern = in.Int32();
      x = c.x;
      y = c.y;
    }
  }
  d.BrailleCellCount = rawCount ? *rawCount : count;
}

}  // namespace kelmo::fuzz
