// Every point code on every surface, box by box: the sheet in its on-screen
// and export looks, the colour page at three resolutions and scales, the
// tactile page at two. Each 60 x 60 box round a point is checksummed, and so
// are the braille cells and the whole picture, against the table below. A
// one-pixel change of a mark's shape, a numeral's size or place, a radius,
// a grey or a colour fails the row of that code and surface.
//
// The answer-mark palette, drawn by the same painter, is summed field by
// field the same way, and the numbered-stone palette's strip whole.
//
// The text marks' sums hold for the faces scripts/install-deps installs. When
// a picture is changed on purpose, the failure prints the new table.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPageSize>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "draw/answer_mark_picture.h"
#include "draw/colour_page.h"
#include "draw/numbered_stone_picture.h"
#include "draw/sheet_drawing.h"
#include "draw/tactile_page.h"
#include "platform/canvas.h"

namespace kelmo {
namespace {

// Every code that draws something, and 0, in the order they fill the board
// column by column.
constexpr std::array<int, 67> kCodes = [] {
  // Value initialisation zeroes all 67 slots before the loops write. The size is fixed by hand: 4
  // + 40 + 19 + 4 = 67. Should a code range grow, the write past the end stops the constant
  // evaluation and the build fails; should one shrink, the spare slots stay 0 and are drawn as
  // more points of code 0.
  std::array<int, 67> codes{};
  int k = 0;
  for (int c = 0; c <= 3; ++c) codes[k++] = c;
  for (int c = kAnswerFirst; c <= kAnswerLast; ++c) codes[k++] = c;
  // 4 + 40 + 19 codes make 63, which is seven full columns of nine, so the four repeats below
  // begin exactly at column 7, row 0.
  for (int c = kNumberedFirst; c <= kNumberedLast; ++c) codes[k++] = c;
  // Four codes again in the last column, where the pages' truncation falls
  // on other fractions of a pixel.
  codes[k++] = 1;
  // Code 110 stands first at index 53, column 5 on the bottom row, and again at index 64, column
  // 7, row 1. The board lines round it differ, so its two table rows differ even on the plain
  // sheet.
  codes[k++] = 110;
  // Both places of 89 lie inside the board (indices 43 and 65), so the sheet sums of its two rows
  // agree, while the colour pages give different ones, such as 0x8d2cb013 and 0x52d13781 at 150
  // DPI.
  codes[k++] = 89;
  codes[k++] = 2;
  return codes;
}();

// Cells above the board: readings of one and two characters, a number, and
// cells without a reading, so the ink sinks draw both text and dots; then a
// few over the board.
constexpr BrailleCell kCells[] = {
    {60, 80, 33},  {78, 80, 1},   {96, 80, 8},  {114, 80, 3},  {132, 80, 60}, {150, 80, 1},
    {168, 80, 3},  {186, 80, 0},  {204, 80, 16}, {222, 80, 21}, {240, 80, 63}, {258, 80, 32},
    {276, 80, 4},  {294, 80, 44}, {312, 80, 56}, {330, 80, 52}, {348, 80, 10}, {366, 80, 26},
    // Over the board's empty last column, on a crossing and across its edge,
    // where a cell's cleared box shows.
    {550, 395, 1}, {575, 455, 63}, {552, 515, 0},
};

// Builds the one diagram every surface draws. The top margin of 160 is also the y of the first row
// of points in the test's box arithmetic, so the two numbers have to change together.
Diagram AllMarks() {
  Diagram d;
  d.BoardKind = 91;
  d.TopMargin = 160;
  // The first index after the layer is the column, the second the row: index 43 (code 89) goes to
  // column 4, row 7. The test turns an index into a box centre by the same division, so a new
  // filling order must be made in both places. The 67 codes end in column 7, row 3, which leaves
  // column 8 free for the cells laid over the board.
  for (size_t k = 0; k < kCodes.size(); ++k) d.Grid[0][k / 9][k % 9] = kCodes[k];
  // Appends in table order and counts as it goes, so it relies on a new Diagram starting with no
  // cells.
  for (const BrailleCell& c : kCells) d.BrailleCells[d.BrailleCellCount++] = c;
  return d;
}

// A drawn picture together with the transform it was drawn with. BoxSum needs both, so that one
// set of boxes in board units serves each resolution and scale.
struct Picture {
  QImage image;
  PrintTransform t;  // board units to pixels; identity on the sheet
};

// DrawSheet fills two pictures in one call; twin picks the second of them. The default transform
// goes with either, as the sheet's pixels are already board units.
Picture Sheet(const Settings& s, const SheetLook& look, bool twin) {
  const Diagram d = AllMarks();
  QImage image1 = NewSheetPicture(), image0 = NewSheetPicture();
  DrawSheet(image1, image0, d, s, look);
  return {twin ? image0 : image1, PrintTransform{}};
}

QImage A4(int dpi) {
  // Format_RGB32 stores each pixel in 32 bits, which Checksum depends on when it reads a scan line
  // as QRgb.
  QImage page(QPageSize(QPageSize::A4).sizePixels(dpi), QImage::Format_RGB32);
  // A new QImage holds undefined pixels. Without the fill, the paper round the drawing would
  // differ from run to run and the sums with it.
  page.fill(Qt::white);
  return page;
}

// The transform is worked out once from the resolution and settings, then used for drawing and
// kept for finding the boxes, so a change of scale or offset moves the boxes along with the marks.
Picture Colour(int dpi, const Settings& s, bool whiteRim) {
  Picture p{A4(dpi), ColourTransform(dpi, s)};
  Canvas c(&p.image, dpi);
  DrawColourPage(c, AllMarks(), s, p.t, whiteRim);
  return p;
}

// The tactile page takes its transform from the resolution alone. In the table the answer marks
// inside the board, 56 to 62 for instance, share one sum here; those on an edge differ with the
// board lines, so these columns do not tell one answer mark from another.
Picture Tactile(int dpi, const Settings& s) {
  Picture p{A4(dpi), TactileTransform(dpi)};
  Canvas c(&p.image, dpi);
  DrawTactilePage(c, AllMarks(), s, p.t);
  return p;
}

// One column of the sum tables. The picture is made by a function, not stored, so a page is drawn
// only when the test reaches it and is released before the next one; the 600 DPI pages are large.
struct Surface {
  const char* name;
  std::function<Picture()> draw;
};

// Used by five of the surfaces; the other four start from plain Settings, so the default scheme is
// covered as well.
Settings Colours() {
  // The scheme's colours apart from black and white and from each other, so a
  // swapped colour shows.
  Settings s;
  s.Colors.Board = {200, 170, 90};
  s.Colors.Line = {60, 40, 20};
  s.Colors.Star = {0, 120, 0};
  s.Colors.Black = {10, 20, 30};
  s.Colors.White = {250, 240, 230};
  s.Colors.Number = {180, 0, 60};
  return s;
}

// The order here is the order of the columns in kMarkSums, kCellSums, kCellsOnBoardSums and
// kWholeSums. Moving or inserting an entry shifts the expected sums of those after it.
const Surface kSurfaces[] = {
    {"sheet, dots", [] { return Sheet(Colours(), SheetLook{}, false); }},
    {"sheet, kana, rim, bold, 12 pt",
     [] {
       Settings s = Colours();
       s.InkBold = 1;
       s.InkFontSize = 12;
       SheetLook look;
       look.display = kDisplayKana;
       // With this look code 2 has another sum than on the first sheet (0x0ab657f5 against
       // 0xeec89a65), while codes 0, 1 and 3 keep theirs.
       look.whiteRim = true;
       return Sheet(s, look, false);
     }},
    {"export, letters, 16 pt",
     [] {
       Settings s = Colours();
       s.InkFontSize = 16;
       SheetLook look;
       // In the table this surface agrees with the first one for codes 0 to 89 and parts from it
       // at the numbered codes, 101 to 119.
       look.target = SheetTarget::PictureExport;
       look.display = kDisplayLetters;
       return Sheet(s, look, false);
     }},
    {"export's twin, letters",
     [] {
       SheetLook look;
       look.target = SheetTarget::PictureExport;
       look.display = kDisplayLetters;
       return Sheet(Settings{}, look, true);
     }},
    {"colour 150 DPI, dots",
     [] {
       Settings s = Colours();
       s.PrintInkDisplay = kDisplayDots;
       return Colour(150, s, false);
     }},
    {"colour 300 DPI 137.25 %, kana, rim, bold",
     [] {
       Settings s = Colours();
       s.PrintInkDisplay = kDisplayKana;
       // Whole and fraction are separate settings: 137 and 25 give the 137.25 % of the surface's
       // name. At this scale and 300 DPI the right side of the board lies beyond the page, which
       // BoxSum has to allow for.
       s.PrintScaleWhole = 137;
       s.PrintScaleFraction = 25;
       s.PrintOffsetXIndex = 23;
       s.PrintOffsetYIndex = 18;
       s.PrintFontSizeIndex = 3;
       s.InkBold = 1;
       return Colour(300, s, true);
     }},
    {"colour 600 DPI, letters",
     [] {
       Settings s;
       s.PrintInkDisplay = kDisplayLetters;
       return Colour(600, s, false);
     }},
    {"tactile 150 DPI", [] { return Tactile(150, Settings{}); }},
    {"tactile 600 DPI, own strengths",
     [] {
       Settings s;
       // Six different values, so that two strengths taken for one another change the picture.
       const int strengths[6] = {3, 5, 2, 7, 9, 4};
       std::copy(std::begin(strengths), std::end(strengths), s.PrintStrength);
       return Tactile(600, s);
     }},
};
// Sets the width of Sums. After a surface is added, a table row not yet extended is filled up with
// 0 and fails the comparison, and the failure prints the row to paste.
constexpr size_t kSurfaceCount = std::size(kSurfaces);

// FNV-1a over the red, green and blue of the box (l, t)-(r, b) in pixels.
uint32_t Checksum(const QImage& image, int l, int t, int r, int b) {
  // The starting value is also the result for an empty box, 0x811c9dc5 in hexadecimal. Pixels are
  // taken row by row and each step depends on the last, so moving a pixel changes the sum as a
  // rule, not only recolouring it.
  uint32_t h = 2166136261u;
  for (int y = t; y < b; ++y) {
    // Holds only for 32-bit formats; a picture in another format would have to be converted first.
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = l; x < r; ++x) {
      // Drops the top byte, which carries no colour in Format_RGB32, so its content cannot affect
      // a sum.
      const uint32_t v = row[x] & 0xffffffu;
      // The bytes go in from the lowest up, blue, green, red: the board colour {200, 170, 90}
      // enters as 90, 170, 200. The product wraps at 32 bits, as the hash intends.
      for (int shift = 0; shift < 24; shift += 8) h = (h ^ ((v >> shift) & 255u)) * 16777619u;
    }
  }
  return h;
}

// The part of a box in board units that lies on the picture: at the larger
// scales the last columns run off the page.
uint32_t BoxSum(const Picture& p, int l, int t, int r, int b) {
  const int w = p.image.width(), h = p.image.height();
  // All four edges are clamped to the picture, which keeps Checksum from reading outside it. A box
  // wholly to the right of the page gets the page width for both its left and right edge, so no
  // pixel is read and the sum is the hash's starting value.
  return Checksum(p.image, std::clamp(p.t.X(l), 0, w), std::clamp(p.t.Y(t), 0, h),
                  std::clamp(p.t.X(r), 0, w), std::clamp(p.t.Y(b), 0, h));
}

using Sums = std::array<uint32_t, kSurfaceCount>;

// clang-format off
constexpr Sums kMarkSums[kCodes.size()] = {
    {0x83a4e685, 0x83a4e685, 0x83a4e685, 0x998c3ba5, 0x5163be65, 0x16846317, 0x14879633, 0xd4c77ae5, 0x355b7595},  // 0
    {0x61977685, 0x61977685, 0x61977685, 0xc8fa984d, 0x30ba3415, 0x090b27f7, 0xbe5cb368, 0x96ec6cb0, 0x235fcbac},  // 1
    {0xeec89a65, 0x0ab657f5, 0xeec89a65, 0x4b1f704d, 0xdae8ce61, 0x62641e07, 0x87309f40, 0x65483df5, 0xe5766645},  // 2
    {0x951434fd, 0x951434fd, 0x951434fd, 0x91ea177f, 0xad85efbd, 0x76262eef, 0x49526f29, 0x908eec05, 0xa0d8f045},  // 3
    {0x08abc2f4, 0xe2f6be4a, 0x08abc2f4, 0xf6249298, 0xf2501a60, 0x137eedf7, 0x9641e3c4, 0xd69d45b5, 0xd6d1bc35},  // 50
    {0xbaecc4df, 0x78bfe4b1, 0xbaecc4df, 0x4a90f4df, 0x349a6504, 0x4c85cb8f, 0xad3d0d27, 0xd69d45b5, 0xd6d1bc35},  // 51
    {0xdd41a439, 0x07617682, 0xdd41a439, 0x3baf6ef9, 0x9a1f85ca, 0x9062e30b, 0x736ab399, 0xd69d45b5, 0xd6d1bc35},  // 52
    {0x43fba9ce, 0x06281e87, 0x43fba9ce, 0xd72029ce, 0x6da0e40d, 0xee1ee30b, 0x1e093135, 0xd69d45b5, 0xd6d1bc35},  // 53
    {0x2e756406, 0x25b8cc36, 0x2e756406, 0x46ed6ffa, 0xfc7b1bb2, 0xf431c948, 0xd0e309c0, 0xda4adf35, 0x549daf05},  // 54
    {0xb48a2583, 0xc4ffbdaf, 0xb48a2583, 0x4ab07433, 0x461ba7bc, 0xe7533f81, 0xabb90c8c, 0x2a14f195, 0x34f77f55},  // 55
    {0xc06b648d, 0xd15c389c, 0xc06b648d, 0xa7eee8b9, 0xb4eb83da, 0x6600d5e0, 0xfef97685, 0xc9ea01c5, 0xf50d50f5},  // 56
    {0x2f9bd9a8, 0x477a31ec, 0x2f9bd9a8, 0x5aa47550, 0xe36d321f, 0xc55d3453, 0x89ce7ab5, 0xc9ea01c5, 0xf50d50f5},  // 57
    {0x29f3e5a7, 0xf7b03b98, 0x29f3e5a7, 0xf012a8bb, 0x2316f582, 0xdc84d3ba, 0xf69420f5, 0xc9ea01c5, 0xf50d50f5},  // 58
    {0x1a5c6edd, 0xee7df6ba, 0x1a5c6edd, 0xac987715, 0xcea865d7, 0xa8525a83, 0x8a0a1d73, 0xc9ea01c5, 0xf50d50f5},  // 59
    {0xcf0e1099, 0x939ebd0d, 0xcf0e1099, 0x845cd4bd, 0xb46edc28, 0x754882d3, 0x075d78f0, 0xc9ea01c5, 0xf50d50f5},  // 60
    {0x2550e802, 0x4518bf7b, 0x2550e802, 0xbc170cfe, 0xce235ec4, 0xd72372f7, 0x67e0059b, 0xc9ea01c5, 0xf50d50f5},  // 61
    {0x7d0b9504, 0xcf33f480, 0x7d0b9504, 0xb954b1f0, 0xd8a6dc0a, 0x53ca18e7, 0x2080ef14, 0xc9ea01c5, 0xf50d50f5},  // 62
    {0xc72cc4ee, 0x02ccbaa4, 0xc72cc4ee, 0x80c2d906, 0xa7ce5b29, 0x7fe9647f, 0x245d2124, 0xad23e845, 0xad2cf545},  // 63
    {0x91f42686, 0x11c290d4, 0x91f42686, 0x3f91b686, 0xb530ae52, 0x4848234e, 0xb40a2724, 0x2a14f195, 0x34f77f55},  // 64
    {0xe3ec9685, 0x5a768334, 0xe3ec9685, 0xf8c682dd, 0x9544313c, 0xdba129c1, 0x19b8937b, 0xc9ea01c5, 0xf50d50f5},  // 65
    {0x2635119b, 0x6f5000bf, 0x2635119b, 0x36c8a6df, 0xd646df42, 0x859d07e0, 0x886d0ec5, 0xc9ea01c5, 0xf50d50f5},  // 66
    {0x25c4ced8, 0xad19c0c5, 0x25c4ced8, 0x9e0cc588, 0xe6941a1b, 0xa6c4cc0f, 0xaead55d6, 0xc9ea01c5, 0xf50d50f5},  // 67
    {0xd66aabf1, 0x092b29fa, 0xd66aabf1, 0x10ed00e9, 0x353d098a, 0x98d892b2, 0x2d1fd550, 0xc9ea01c5, 0xf50d50f5},  // 68
    {0x06f24994, 0x9196fbd7, 0x06f24994, 0x2ce3709c, 0x8ff8503e, 0x82d4db6f, 0x5ce4e2a9, 0xc9ea01c5, 0xf50d50f5},  // 69
    {0xa563465b, 0xa563465b, 0xa563465b, 0x817e0f5b, 0xbc727c87, 0xc98d22cc, 0xb7653f83, 0xc9ea01c5, 0xf50d50f5},  // 70
    {0x0e350aa4, 0x0e350aa4, 0x0e350aa4, 0x2f29f53c, 0x088f0da4, 0x9e91b0f6, 0x9259a99d, 0xc9ea01c5, 0xf50d50f5},  // 71
    {0x19b834e9, 0xe0faf9cf, 0x19b834e9, 0x51167321, 0x9f21f37e, 0x3c2cfcb5, 0xde71ae2d, 0xad23e845, 0xad2cf545},  // 72
    {0x3ef5046b, 0x0e15d62d, 0x3ef5046b, 0xdbcc8647, 0x5238fc84, 0x399b4b3b, 0x2a7eeac3, 0x2a14f195, 0x34f77f55},  // 73
    {0x98e83ffc, 0xa46796a6, 0x98e83ffc, 0x8c889130, 0x65eeb8d6, 0x91795a97, 0x49c111af, 0xc9ea01c5, 0xf50d50f5},  // 74
    {0x811a1045, 0x2bcc91b5, 0x811a1045, 0xab57a789, 0xb59d2416, 0x414c91d4, 0xa0e7ed8d, 0xc9ea01c5, 0xf50d50f5},  // 75
    {0x31252e7d, 0x8fc1d705, 0x31252e7d, 0x021012d9, 0xcf36eb70, 0xe18641a0, 0xebdd48c7, 0xc9ea01c5, 0xf50d50f5},  // 76
    {0x513cfa2c, 0xf4cec778, 0x513cfa2c, 0x0cb94a98, 0xcd9d4cda, 0x1cca609d, 0x07289adf, 0xc9ea01c5, 0xf50d50f5},  // 77
    {0xb131a7da, 0xaa75e26b, 0xb131a7da, 0xef65303e, 0xb3ee6904, 0x28152a3c, 0x449813ce, 0xc9ea01c5, 0xf50d50f5},  // 78
    {0x2f205b3d, 0x9c0dbb75, 0x2f205b3d, 0x7a35ebb9, 0x9725c4c7, 0x51e7175f, 0xba046260, 0xc9ea01c5, 0xf50d50f5},  // 79
    {0x3093ccd8, 0x7668edd1, 0x3093ccd8, 0x0d895bcc, 0xfa31e2bc, 0x78f88ad1, 0xa42a8a82, 0xc9ea01c5, 0xf50d50f5},  // 80
    {0xcecde4c7, 0x4d9547c8, 0xcecde4c7, 0x56678fbf, 0x4d8d1caa, 0x5bc40979, 0x20295555, 0xad23e845, 0xad2cf545},  // 81
    {0x835163a0, 0x9778d2ca, 0x835163a0, 0xa26630c4, 0xc591ed32, 0x440b9ee7, 0xca31ac2c, 0x2a14f195, 0x34f77f55},  // 82
    {0xce8c225f, 0x9e9af7e6, 0xce8c225f, 0x67163513, 0xe2ebbe5b, 0x58c44119, 0x8eb54709, 0xc9ea01c5, 0xf50d50f5},  // 83
    {0x2b58dd8c, 0x43cb152a, 0x2b58dd8c, 0x202b5ab0, 0xfe0a9c8f, 0xed37cbb3, 0x900b5a66, 0xc9ea01c5, 0xf50d50f5},  // 84
    {0x832d02c3, 0xa696fab5, 0x832d02c3, 0x4c328baf, 0x30683158, 0x66517bf0, 0x1c88c79a, 0xc9ea01c5, 0xf50d50f5},  // 85
    {0xf15ef71f, 0x52a2ed27, 0xf15ef71f, 0xea451273, 0x62e565df, 0x2ca86cbd, 0x16ef3b3f, 0xc9ea01c5, 0xf50d50f5},  // 86
    {0x36fb1caf, 0xf364764c, 0x36fb1caf, 0x70e95d5b, 0x53ff2576, 0xa5c55a9d, 0xe859f4b2, 0xc9ea01c5, 0xf50d50f5},  // 87
    {0x61515e46, 0x52994db7, 0x61515e46, 0x6ae0a882, 0xe02fff32, 0xdc910a43, 0x4267e13f, 0xc9ea01c5, 0xf50d50f5},  // 88
    {0x477ec980, 0xcf99ae18, 0x477ec980, 0xe95a5c8c, 0x8d2cb013, 0x9ca265ec, 0xc1daeaf0, 0xc9ea01c5, 0xf50d50f5},  // 89
    {0x4181d3f1, 0xbb02af9e, 0x4855cc7d, 0x2e0f7b8a, 0xb46d5ca7, 0x7b2b0a91, 0xd038fb08, 0x1693437c, 0xbf2ae8a5},  // 101
    {0xaf37c315, 0xbcac8799, 0xcd097275, 0xee0aab19, 0x6b7fc4d5, 0x307e603a, 0xab58f85f, 0x4dd1e785, 0x3d64eb39},  // 102
    {0xa9ce29b1, 0x80d6d1ee, 0xc1427a41, 0x1c33070a, 0x7103e975, 0x3861be17, 0x1664414c, 0xa388b43d, 0x771b33d5},  // 103
    {0xe1677695, 0xd2d23460, 0x856cb67b, 0xdda08b65, 0x40cc12cd, 0x6d2f6cc7, 0x7a3dc1d5, 0x10356cec, 0x2d2d7659},  // 104
    {0x55059851, 0x068f3dec, 0xf49e49da, 0x297846d2, 0x86f05ea9, 0x4f9ac6b1, 0x075dad1e, 0x45f8b97d, 0xecdc1f95},  // 105
    {0xf00ae155, 0x9c83b9b5, 0x494cca21, 0x31089e08, 0x18a0185d, 0x956beba1, 0x82fd047d, 0x207af734, 0xa5d745d9},  // 106
    {0xc07543b1, 0x8a62eb98, 0x3a2868f8, 0x7c0ccc60, 0x96750845, 0x3827f8ba, 0xf0e43ab7, 0x3ecec705, 0xfeb9a155},  // 107
    {0x911eca95, 0xc034f088, 0xe5899588, 0xc23c9b1a, 0x26baf501, 0x7bf554a1, 0x124c0293, 0x67bdbb94, 0xeb6b4399},  // 108
    {0x669c1d51, 0xc1df78db, 0x51f5ee08, 0x50c94315, 0x8d1ba269, 0xb539e13c, 0xbfffd44a, 0xe98351ed, 0x92476b15},  // 109
    {0x83b23c15, 0x6d7b74ba, 0x6be24071, 0xf0e51b2b, 0x7f08f575, 0xebb997b8, 0xd3243318, 0xf254d3f5, 0x393e2d49},  // 110
    {0xf3ac90e1, 0x92abe045, 0x009b4c01, 0xd5dd26af, 0x447148d5, 0x1d3c7b9f, 0xfbdf5ab6, 0x509231b5, 0x9e7cd629},  // 111
    {0xd267e115, 0x4021aa2e, 0xf0947fcd, 0x3d2b99dc, 0xe34b69c5, 0x434ea8c8, 0x0e65a40b, 0x81b8f2e4, 0xe641c659},  // 112
    {0x74e85ac1, 0x88e8f2bd, 0xf227a8c9, 0xac82d62f, 0x6de1c0c9, 0xa3ea9d71, 0x53b7de40, 0x10854a4c, 0xf536df49},  // 113
    {0x102bba75, 0xb4ebb693, 0x56a70b7f, 0x3c47069c, 0x0a90eb35, 0xc6f965d1, 0x0c2233e8, 0xfd5c9685, 0x75164699},  // 114
    {0x95d74a61, 0xa42efadb, 0x37bb352e, 0x250dbb3b, 0xad35be09, 0x8b81082f, 0xa81fcf45, 0x6e18711c, 0x3e712d09},  // 115
    {0x62db2b35, 0x5a4cd75a, 0x33cc3719, 0x962bada5, 0x0d844f25, 0xde91d157, 0xd4d51475, 0xdf67a5cd, 0x1fcf5719},  // 116
    {0x4092aac1, 0x4e9b8283, 0x23d0a420, 0x3edae57d, 0x7d8fff81, 0x501f9410, 0xe9e08fe9, 0xe9ede914, 0x5bac5249},  // 117
    {0x75dcbc35, 0x75ba727f, 0x0e8ec544, 0xef7502e3, 0x68621115, 0x7ee1dcdf, 0xb35fb202, 0x94a65d5d, 0xa9acec59},  // 118
    {0x97252461, 0x01e05238, 0x4194e64c, 0x91738594, 0x6cf925d9, 0xc5231036, 0x4e09ea1b, 0x1cbb506c, 0xe3c7c219},  // 119
    {0x8ede6765, 0x8ede6765, 0x8ede6765, 0xdf2a1db1, 0x594f15c5, 0x14f92c87, 0x451dd309, 0x760c5c70, 0x9eab92cc},  // 1
    {0xe179aab5, 0x28e220fa, 0x0898d871, 0x3c3af0cf, 0x435161a9, 0xd434c1ab, 0x698f9e60, 0x509e9045, 0x510959d9},  // 110
    {0x477ec980, 0xcf99ae18, 0x477ec980, 0xe95a5c8c, 0x52d13781, 0xa248b615, 0xdbbf7ee4, 0xc9ea01c5, 0xf50d50f5},  // 89
    {0x093caa45, 0x90b3a835, 0x093caa45, 0x169bd515, 0x806583dd, 0x37671e27, 0xb6d2c76c, 0xce870e75, 0x6c06cc05},  // 2
};
constexpr Sums kCellSums = {0x1f0f6d51, 0xb5146664, 0xd5477b48, 0x035a988d, 0x9fedeca1, 0x957b795f, 0x1de6017f, 0xc4c01c12, 0x85093805};
// The sixth entry is 0x811c9dc5, the sum of an empty box: on the 137.25 % page these cells lie off
// the paper.
constexpr Sums kCellsOnBoardSums = {0x56043f75, 0x65b36bf5, 0xcb44fb13, 0x79decbce, 0xb2b176f2, 0x811c9dc5, 0x2cc633e0, 0xad791fd0, 0x2fcfc935};
constexpr Sums kWholeSums = {0x27ffcd06, 0x759567b2, 0x29542bbb, 0x67a74c78, 0xbe37ddcb, 0x70a75987, 0x989b7df5, 0x48cac4b0, 0x1df8fc4f};
// clang-format on

std::string SourceRow(const Sums& sums) {
  std::string row = "{";
  // The longest piece is a comma, a space and ten characters such as 0x83a4e685, 12 in all, so 16
  // bytes leave room for the terminator.
  char hex[16];
  for (size_t k = 0; k < sums.size(); ++k) {
    std::snprintf(hex, sizeof hex, "%s0x%08x", k ? ", " : "", sums[k]);
    row += hex;
  }
  return row + "}";
}

// Collects the sums for all surfaces while comparing them. The checks are EXPECT, not ASSERT, so a
// mismatch does not end the loop and the table printed at the end is complete.
TEST(MarkPictures, EveryCodeOnEverySurfaceIsTheSameBoxOfPixels) {
  std::array<Sums, kCodes.size()> marks{};
  Sums cells{}, cellsOnBoard{}, whole{};
  for (size_t s = 0; s < kSurfaceCount; ++s) {
    const Picture p = kSurfaces[s].draw();
    for (size_t k = 0; k < kCodes.size(); ++k) {
      // Points are 60 units apart, the first at (70, 160). Index 43 gives column 4, row 7 and so
      // the centre (310, 580).
      const int cx = 70 + 60 * static_cast<int>(k / 9), cy = 160 + 60 * static_cast<int>(k % 9);
      // Half the spacing to each side, with the right and bottom edges excluded, so neighbouring
      // boxes meet without sharing a pixel: code 89 at index 43 gets 280 to 340 across and 550 to
      // 610 down.
      marks[k][s] = BoxSum(p, cx - 30, cy - 30, cx + 30, cy + 30);
      EXPECT_EQ(marks[k][s], kMarkSums[k][s])
          << "code " << kCodes[k] << " (point " << k << ") on " << kSurfaces[s].name;
    }
    // The cells' row with room for the widest readings.
    cells[s] = BoxSum(p, 40, 60, 420, 110);
    EXPECT_EQ(cells[s], kCellSums[s]) << "the braille cells on " << kSurfaces[s].name;
    // Starts at x = 520, where the boxes of column 7 end, and takes in the empty column 8 with its
    // three cells. A changed mark that stays in its own box therefore does not fail this sum.
    cellsOnBoard[s] = BoxSum(p, 520, 370, 590, 540);
    EXPECT_EQ(cellsOnBoard[s], kCellsOnBoardSums[s])
        << "the cells over the board on " << kSurfaces[s].name;
    // Covers what no box does, such as the margins and the space between the cells' row and the
    // board. When this sum alone fails, the change lies outside the boxes.
    whole[s] = Checksum(p.image, 0, 0, p.image.width(), p.image.height());
    EXPECT_EQ(whole[s], kWholeSums[s]) << "the whole picture of " << kSurfaces[s].name;
  }
  // Any mismatch prints all four tables, the unchanged sums included, in the form of the source,
  // so they can replace the old ones as a block.
  if (::testing::Test::HasFailure()) {
    std::string table = "constexpr Sums kMarkSums[kCodes.size()] = {\n";
    for (size_t k = 0; k < kCodes.size(); ++k)
      table += "    " + SourceRow(marks[k]) + ",  // " + std::to_string(kCodes[k]) + "\n";
    table += "};\nconstexpr Sums kCellSums = " + SourceRow(cells) + ";\n";
    table += "constexpr Sums kCellsOnBoardSums = " + SourceRow(cellsOnBoard) + ";\n";
    table += "constexpr Sums kWholeSums = " + SourceRow(whole) + ";\n";
    std::printf("The pictures as drawn now:\n%s", table.c_str());
  }
}


// The palette's forty fields, code 50 to 89, and the whole picture.
// clang-format off
constexpr uint32_t kPaletteSums[kAnswerLast - kAnswerFirst + 1] = {
    0x7118d9c1, 0x20722070, 0xc456fca6, 0xa9aa5340, 0x219abc14, 0x845bffd5,
    0x41a61dc7, 0xd75998f2, 0xf6e11c51, 0xd61856ed, 0xfa19ac61, 0x6a6abc10,
    0xfa4b170e, 0xbcfce830, 0x2df386ac, 0x2fb1bf7d, 0xcabc3913, 0xedee6fde,
    0x678132e5, 0x1a88d43c, 0x00b05305, 0xe1b7fc0e, 0x658fe827, 0xc1b62db2,
    0xba4779f7, 0xeb7a7a7f, 0x7f2a8e65, 0x65a8cfa5, 0x7b288948, 0x3f0b5af5,
    0xab06a6ea, 0xbbe85958, 0x94784b49, 0xa1aaff3d, 0x1c5d56c9, 0x3669adac,
    0x25399a82, 0xf7f9360e, 0x034bb890, 0x1745f404,
};
constexpr uint32_t kPaletteWholeSum = 0xa3e449fc;
// clang-format on

TEST(MarkPictures, EveryAnswerMarkOfThePaletteIsTheSameBoxOfPixels) {
  // The picture is not filled here, unlike the strip of the numbered stones below. The sums stay
  // the same from run to run only if the drawing covers every pixel.
  QImage picture(kAnswerField * kAnswerColumns, kAnswerField * kAnswerRows, QImage::Format_RGB32);
  {
    // The inner block ends the canvas before the pixels are read.
    Canvas c(&picture);
    DrawAnswerMarkPicture(c);
  }
  std::string table = "constexpr uint32_t kPaletteSums[kAnswerLast - kAnswerFirst + 1] = {";
  char hex[24];
  for (int code = kAnswerFirst; code <= kAnswerLast; ++code) {
    // The corner comes from the palette's own layout function, so the boxes follow a field that is
    // moved. A mere rearrangement can leave the field sums as they are; the sum of the whole
    // picture is what shows it.
    const QPoint at = AnswerFieldCorner(code);
    const uint32_t sum = Checksum(picture, at.x(), at.y(), at.x() + kAnswerField, at.y() + kAnswerField);
    EXPECT_EQ(sum, kPaletteSums[code - kAnswerFirst]) << "answer mark " << code << " in the palette";
    // Starts a new line at every sixth sum, as the table above is laid out: code 56, offset 6,
    // opens the second line. The longest piece, with its line break, indent and comma, is 16
    // characters.
    std::snprintf(hex, sizeof hex, "%s0x%08x,", (code - kAnswerFirst) % 6 ? " " : "\n    ", sum);
    table += hex;
  }
  const uint32_t whole = Checksum(picture, 0, 0, picture.width(), picture.height());
  EXPECT_EQ(whole, kPaletteWholeSum) << "the whole palette";
  if (::testing::Test::HasFailure()) {
    std::snprintf(hex, sizeof hex, "0x%08x", whole);
    // Also writes the closing brace of the list opened before the loop, then the whole sum, which
    // by now has replaced the last field's text in hex.
    std::printf("The palette as drawn now:\n%s\n};\nconstexpr uint32_t kPaletteWholeSum = %s;\n", table.c_str(), hex);
  }
}

// The numbered-stone palette with nothing, a one-digit and a two-digit number chosen.
constexpr struct {
  int chosen;
  uint32_t sum;
} kNumberStripSums[] = {{0, 0x0300a2d0}, {7, 0xf9552030}, {13, 0x1b4ed50c}, {19, 0x68f48a09}};

// Each choice starts from a new picture, so nothing of the one before can remain in the strip.
TEST(MarkPictures, TheNumberedStonePaletteIsTheSameStripOfPixels) {
  for (const auto& c : kNumberStripSums) {
    QImage picture(kNumberPictureWidth, kNumberPictureHeight, QImage::Format_RGB32);
    // Gives defined pixels wherever the drawing leaves the background alone.
    picture.fill(Qt::white);
    {
      Canvas canvas(&picture);
      DrawNumberedStonePicture(canvas, c.chosen);
    }
    const uint32_t sum = Checksum(picture, 0, 0, picture.width(), picture.height());
    // The number is written before std::hex switches the stream, so it reads as decimal and only
    // the sum as hexadecimal. The new value stands in the message itself, and no table is printed
    // afterwards.
    EXPECT_EQ(sum, c.sum) << "number " << c.chosen << " chosen; drawn now: " << std::hex << "0x" << sum;
  }
}

}  // namespace
}  // namespace kelmo
