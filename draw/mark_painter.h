// One painter for the boards, the marks and the braille cells of every
// surface: the sheet (through the identity transform), the colour page and
// the tactile page. What differs between them is data, a MarkStyle each.
#pragma once

#include <QColor>
#include <optional>

#include "draw/cell_dots.h"
#include "draw/print_transform.h"

namespace kelmo {

// Display choice of braille: 0 kana, 1 Latin letters, 2 dots.
constexpr int kDisplayKana = 0;
constexpr int kDisplayLetters = 1;
constexpr int kDisplayDots = 2;

// The pale inside of numbered stones, from the Number colour.
QColor PaleNumberColor(const Rgb& number);

// Point sizes of the answer marks' numerals.
struct NumeralPoints {
  int onBlack = 0;     // 1 to 9 on a black stone (50 to 58)
  int tenOnBlack = 0;  // 10 on a black stone (59)
  int onWhite = 0;     // 1 to 9 in a black-rimmed white stone (60 to 68)
  int tenOnWhite = 0;  // 10 in it (69)
};

// Where an answer mark's text starts from its point.
struct TextPlace {
  int dx = 0, dy = 0;
};
// A glyph mark's text: its place and size.
struct GlyphText {
  TextPlace place;
  int points = 30;
};

// The answer marks' geometry. The sheet's and the pages' marks fill the
// 60-unit grid; the palette draws them in its 50-pixel fields.
struct AnswerMarkLook {
  int stoneRadius = kStoneRadius;
  int rimInside = 22;  // the white inside a black-rimmed stone
  TextPlace onBlack{-10, -16}, tenOnBlack{-18, -15}, onWhite{-9, -15}, tenOnWhite{-17, -14};
  GlyphText letter{{-18, -22}, 30}, kana{{-18, -22}, 30};
  bool narrowGlyphs = false;  // the half-width letters and kana, else full width
  bool roundGlyphs = false;   // the glyphs in the round face, else the ink face
  // Every part outlined in this colour, else each in its own fill.
  std::optional<QColor> outline;
};

struct MarkStyle {
  // The parts' colours: the scheme's, or the greys of their strengths.
  QColor board, line, star, black, white, number;
  QColor numberInside;       // the square or disc inside a numbered stone
  QColor dots = Qt::black;   // the dots of the cells and of the stones' digits
  QColor cellBackground = Qt::white;  // what a cell's box is cleared to
  bool boardSquare = true;   // the tactile page raises the grid alone
  bool whiteRim = false;     // the options' 白石に黒い周を付ける
  bool brailleAsDots = true; // else cells are read as ink and digits are text
  int digitPoints = 10;      // the stones' digits as text
  NumeralPoints numerals;
  AnswerMarkLook answerLook;
  bool answerMarks = true;   // for sighted readers: never raised
  // A black stone as a ring round a full-height centre, the star on a
  // cleared disc, so that fingers can tell them from the grid.
  bool raisedStones = false;
  CellDots cellDots = CellDots::kInk;
  // Half the width of a grid line; the bars overrun the outer lines by it.
  long double lineHalfWidth = 2;
  // Swell paper rises to one height: each part is told by its shape
  // instead (draw/swell_page.h) and stands in white of its own. A part whose
  // colour is transparent is not printed at all, its white included.
  bool oneHeight = false;
  // Whether a cell is worth drawing: one that lies too far off would
  // overflow the sums of its box.
  bool (*cellReaches)(const BrailleCell&) = CellWithinReach;
};

// The scheme's colours on every part and the numbered stones' pale
// insides; the rest as the defaults above.
MarkStyle SchemeStyle(const ColorScheme& colours);

// The mark of one point code centred at board point (x, y); codes without
// a mark draw nothing.
void PaintMark(Canvas& c, const PrintTransform& t, const MarkStyle& st, int x, int y, int code);

// Each board of p: its square, the grid bars, then the marks column by
// column.
void PaintBoards(Canvas& c, const PrintTransform& t, const Diagram& d, const BoardPlacement& p,
                 const MarkStyle& st);

// One braille cell: its box cleared, then its dots when the braille shows
// as dots.
void PaintCell(Canvas& c, const PrintTransform& t, const MarkStyle& st, const BrailleCell& cell);

// Every braille cell within reach, in list order.
void PaintCells(Canvas& c, const PrintTransform& t, const Diagram& d, const MarkStyle& st);

// The ink translation of every cell (display kana or letters) in the ink
// face at the given size, over the cleared boxes; a cell without a reading
// shows its dots with dot 1 at (x + dotsDx, y - 5). Draws nothing for the
// dots display, after the font is set.
void PaintInkReadings(Canvas& c, const PrintTransform& t, const Diagram& d, int display,
                      int points, CellDots dots, int dotsDx);

}  // namespace kelmo
