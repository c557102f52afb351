// The two print pages drawn on pictures at a printer's resolution and
// probed: where board points land, the grey of every tactile part, the
// relief cells, what each page leaves out, colours, shifts, scale and ink.
#include <gtest/gtest.h>

#include <climits>

#include <QColor>
#include <QImage>
#include <QPageSize>
#include <vector>

#include "draw/colour_page.h"
#include "draw/sheet_drawing.h"
#include "draw/tactile_page.h"
#include "platform/fonts.h"

namespace kelmo {
namespace {

// Qt leaves the pixels of a QImage built from a size uninitialised, so the white fill is what
// makes the "paper" that probes and pixel counts rely on.
QImage A4Page(int dpi) {
  QImage page(QPageSize(QPageSize::A4).sizePixels(dpi), QImage::Format_RGB32);
  page.fill(Qt::white);
  return page;
}

QColor Grey(int v) { return QColor(v, v, v); }

// A 九路盤 with the top margin every new diagram starts with: board 0's
// first line at (70, 160).
Diagram NineBoard() {
  Diagram d;
  d.BoardKind = 91;
  d.TopMargin = 160;
  return d;
}

// Appends at index BrailleCellCount and then advances it. In a pattern, bit n - 1 raises dot n: 63
// raises all six, and 1 | 8 raises dots 1 and 4. Dot 1 is probed at (x - 4, y - 5), not at (x, y).
void AddCell(Diagram& d, int x, int y, int pattern) {
  d.BrailleCells[d.BrailleCellCount++] = {x, y, pattern};
}

// Intersection (i, j) of board 0 of NineBoard, in board units.
constexpr int X(int i) { return 70 + 60 * i; }
// Holds only while TopMargin is the 160 that NineBoard sets. Points are 60 units apart, so (1, 1)
// is at (130, 220).
constexpr int Y(int j) { return 160 + 60 * j; }

struct Probe {
  const char* what;
  int u, v;  // board units
  // The relief-number test leaves this invalid to mean "the braille grey" and resolves it itself;
  // ExpectProbes compares it as it stands.
  QColor expected;
};

// The transform must be the one the page was drawn with, or the probes land on other parts. The
// comparison is exact, so a probe belongs well inside a part and not on an edge that may be
// blended. EXPECT lets the remaining probes run after a failure.
void ExpectProbes(const QImage& page, const PrintTransform& t, const std::vector<Probe>& probes,
                  const std::string& context = "") {
  for (const Probe& p : probes) {
    const int px = t.X(p.u), py = t.Y(p.v);
    EXPECT_EQ(QColor(page.pixel(px, py)), p.expected)
        << context << p.what << " at board (" << p.u << ", " << p.v << ") = pixel (" << px << ", "
        << py << ")";
  }
}

// Pixels of colour c in the box of board units (l, t)-(r, b).
int CountIn(const QImage& page, const PrintTransform& t, int l, int top, int r, int b,
            const QColor& c) {
  // The corners are converted to pixels first and the box is half-open there: the pixels of r and
  // b are not counted. A caller can therefore get the full area as (X(r) - X(l)) * (Y(b) -
  // Y(top)).
  int n = 0;
  for (int y = t.Y(top); y < t.Y(b); ++y)
    for (int x = t.X(l); x < t.X(r); ++x) n += QColor(page.pixel(x, y)) == c;
  return n;
}

// A coordinate is scaled, truncated and only then shifted by the whole-pixel offset. Colour page
// at 600 DPI: 40 * 7.212 = 288.48, cut to 288, plus 180 gives 468.
TEST(PrintTransformTest, BoardPointsLandOnTheseExactPixels) {
  // The scale is single precision, so 7.2 is a hair under 7.2 and the
  // truncation shows it: 70 units at 600 DPI land on 743, not 744.
  Settings shiftedRight, shiftedDown, doubled, extremes, halved, outOfRange;
  // Index 20 is no shift, so 21 is one step right and 0 is twenty steps left. At 600 DPI a
  // vertical step is 8 pixels (320 to 328), while the horizontal one is a little over 7 (180 to
  // 187, and 36 at -20).
  shiftedRight.PrintOffsetXIndex = 21;
  shiftedDown.PrintOffsetYIndex = 21;
  // The scale also multiplies the horizontal offset but not the vertical one: at 200 % the
  // expected offsets are 360 and 320, against 180 and 320 at 100 %.
  doubled.PrintScaleWhole = 200;
  extremes.PrintOffsetXIndex = 0;
  extremes.PrintOffsetYIndex = 40;
  halved.PrintScaleWhole = 50;
  // Each value is past one end of its range: 99 counts as 40, -3 as 0, 5000 as 300 and 250 as 99.
  // The result must equal that of the settings in widest, so those two table rows carry the same
  // numbers.
  outOfRange.PrintOffsetXIndex = 99;
  outOfRange.PrintOffsetYIndex = -3;
  outOfRange.PrintScaleWhole = 5000;
  outOfRange.PrintScaleFraction = 250;
  Settings widest;
  widest.PrintOffsetXIndex = 40;
  widest.PrintOffsetYIndex = 0;
  widest.PrintScaleWhole = 300;
  widest.PrintScaleFraction = 99;
  const struct {
    const char* what;
    PrintTransform t;
    float scale;
    int offsetX, offsetY;
    int u, x, v, y;
  } cases[] = {
      {"tactile 150", TactileTransform(150), 1.8f, 60, 100, 100, 239, 160, 387},
      {"tactile 600", TactileTransform(600), 7.2f, 240, 400, 70, 743, 160, 1551},
      {"tactile 300", TactileTransform(300), 3.6f, 120, 200, 0, 120, 60, 415},
      {"colour 600 at 100 %", ColourTransform(600, Settings{}), 7.212166786f, 180, 320, 40, 468, 130, 1257},
      {"colour 150 at 100 %", ColourTransform(150, Settings{}), 1.803041697f, 45, 80, 40, 117, 130, 314},
      {"左右 +1", ColourTransform(600, shiftedRight), 7.212166786f, 187, 320, 40, 475, 130, 1257},
      {"上下 +1", ColourTransform(600, shiftedDown), 7.212166786f, 180, 328, 40, 468, 130, 1265},
      {"倍率 200", ColourTransform(600, doubled), 14.42433357f, 360, 320, 40, 936, 130, 2195},
      {"倍率 50", ColourTransform(600, halved), 3.606083393f, 90, 320, 40, 234, 130, 788},
      {"左右 -20, 上下 +20", ColourTransform(600, extremes), 7.212166786f, 36, 480, 40, 324, 130, 1417},
      {"左右 +20, 上下 -20, 300.99 %", ColourTransform(600, widest), 21.707901f, 976, 160, 40, 1844, 130, 2982},
      {"hand-edited values count as the nearest in range", ColourTransform(600, outOfRange),
       21.707901f, 976, 160, 40, 1844, 130, 2982},
  };
  for (const auto& c : cases) {
    // Compared for exact equality, not nearness, because a change in the last bit of the scale can
    // move a truncated coordinate by a pixel.
    EXPECT_EQ(c.t.Scale, c.scale) << c.what;
    EXPECT_EQ(c.t.OffsetX, c.offsetX) << c.what;
    EXPECT_EQ(c.t.OffsetY, c.offsetY) << c.what;
    // The precision of the product matters too: 70 * 7.2f rounded back to float is exactly 504 and
    // would give 744, so the expected 743 needs the truncation to see the wider product.
    EXPECT_EQ(c.t.X(c.u), c.x) << c.what << ": x of " << c.u;
    EXPECT_EQ(c.t.Y(c.v), c.y) << c.what << ": y of " << c.v;
  }
}

// Tests change d and s first, then call Draw, then probe through t. GoogleTest builds a new
// fixture for each test, so changes do not carry over between tests, only between draws inside
// one.
class TactilePageTest : public ::testing::Test {
 protected:
  // Also sets t, which is default-constructed until then, so nothing may be probed before the
  // first call. After several calls t belongs to the last one.
  QImage Draw(int dpi = 150) {
    QImage page = A4Page(dpi);
    t = TactileTransform(dpi);
    Canvas c(&page, dpi);
    DrawTactilePage(c, d, s, t);
    return page;
  }

  Diagram d = NineBoard();
  Settings s;
  PrintTransform t;
};

// The same diagram is drawn once per set of strengths, so a part that took another part's level
// shows up in the row where all six levels differ.
TEST_F(TactilePageTest, EachPartPrintsInTheGreyOfItsOwnStrength) {
  d.Grid[0][1][1] = kBlack;
  d.Grid[0][3][1] = kWhite;
  d.Grid[0][5][1] = kStar;
  d.Grid[0][7][1] = 101;  // numbered stone 1: odd, a square inside
  AddCell(d, 300, 100, 63);
  const struct {
    const char* what;
    // The order has to match the kStrength constants, which index this array in g below and
    // PrintStrength in the settings.
    std::array<int, 6> strengths;  // braille, black, white, star, number, grid
  } cases[] = {
      {"defaults", {9, 8, 7, 8, 8, 6}},
      {"every part its own level", {1, 2, 3, 4, 5, 7}},
      {"all at 0: nothing rises", {0, 0, 0, 0, 0, 0}},
      {"hand-edited levels count as the nearest", {12, -4, 9, 0, 30, 3}},
  };
  for (const auto& c : cases) {
    std::copy(c.strengths.begin(), c.strengths.end(), s.PrintStrength);
    const QImage page = Draw();
    // Repeats the clamping expected of the page, so the last row's 12 and 30 are looked up as 9
    // and its -4 as 0.
    auto g = [&](int part) { return Grey(StrengthGreys[Clamp(c.strengths[part], 0, 9)]); };
    // Stones are probed 5 units off their row so that a grid line showing through cannot pass for
    // the stone. The cell at (300, 100) has dot 1 at (296, 95) and dot 6 one column and two rows
    // on, at (303, 111).
    ExpectProbes(page, t,
                 {
                     {"grid line between points", X(0) + 30, Y(0), g(kStrengthGrid)},
                     {"beside the grid line", X(0) + 30, Y(0) + 5, Qt::white},
                     {"black stone ring", X(1) + 20, Y(1) + 5, g(kStrengthBlack)},
                     {"black stone inside the ring", X(1) + 10, Y(1), Qt::white},
                     {"black stone centre is always black", X(1), Y(1), Qt::black},
                     {"white stone", X(3) + 20, Y(1) + 5, g(kStrengthWhite)},
                     {"star", X(5), Y(1), g(kStrengthStar)},
                     {"grid cleared round the star", X(5) + 28, Y(1), Qt::white},
                     {"numbered stone ring", X(7) + 22, Y(1) + 5, g(kStrengthNumber)},
                     {"numbered stone's square", X(7) + 10, Y(1) + 10, Qt::white},
                     {"its digit in braille", X(7) - 5, Y(1) - 7, g(kStrengthBraille)},
                     {"braille dot 1", 296, 95, g(kStrengthBraille)},
                     {"braille dot 6", 303, 111, g(kStrengthBraille)},
                 },
                 std::string(c.what) + ": ");
  }
}

// Dots 3 and 6 are expected flat in all three cells, so a number sign (dots 3 4 5 6) printed in
// place of a digit would fail. One digit has its dot 1 at 5 units left of the centre; two digits
// have theirs at -12 and +6, cells 18 units apart.
TEST_F(TactilePageTest, NumbersSevenAndTenAreReliefCellsWithoutNumberSign) {
  d.Grid[0][2][2] = 107;  // 7: dots 1 2 4 5
  d.Grid[0][4][4] = 110;  // 10: the digit 1 (dot 1) and the digit 0 (dots 2 4 5)
  const QImage page = Draw();
  const QColor dot = Grey(StrengthGreys[s.PrintStrength[kStrengthBraille]]);
  // Dot centres of a cell whose dot 1 is at (x, y).
  auto dots = [](int x, int y, const char* cell, std::initializer_list<int> raised) {
    std::vector<Probe> probes;
    // Dots 1 to 3 run down the left column and 4 to 6 down the right. The true column distance is
    // 6.8 units; 7 is close enough, as a dot reaches 1.9 units from its centre.
    const int dx[6] = {0, 0, 0, 7, 7, 7}, dy[6] = {0, 8, 16, 0, 8, 16};
    for (int n = 1; n <= 6; ++n) {
      const bool up = std::find(raised.begin(), raised.end(), n) != raised.end();
      // The lambda captures nothing and so cannot know the braille grey. It marks a raised dot
      // with an invalid colour, which the loop at the end replaces with dot.
      probes.push_back({cell, x + dx[n - 1], y + dy[n - 1], up ? QColor() : QColor(Qt::white)});
    }
    return probes;
  };
  const struct {
    const char* what;
    std::vector<Probe> probes;
  } cells[] = {
      {"7", dots(X(2) - 5, Y(2) - 7, "7", {1, 2, 4, 5})},
      {"10, digit 1", dots(X(4) - 12, Y(4) - 7, "10: 1", {1})},
      {"10, digit 0", dots(X(4) + 6, Y(4) - 7, "10: 0", {2, 4, 5})},
  };
  for (const auto& cell : cells)
    for (const Probe& p : cell.probes) {
      const QColor expected = p.expected.isValid() ? p.expected : dot;
      EXPECT_EQ(QColor(page.pixel(t.X(p.u), t.Y(p.v))), expected)
          << cell.what << ": dot at board (" << p.u << ", " << p.v << ")";
    }
}

TEST_F(TactilePageTest, ABrailleCellClearsItsBoxOverTheBoardBeforeItsDots) {
  // The cell's box (x - 10, y - 13)-(x + 9, y + 19) straddles the line x = X(1).
  const int x = X(1) + 5, y = Y(1) + 10;
  // The cell is at (135, 230), so its box is (125, 217)-(144, 249) and the line at x = 130 runs
  // through it. The probes at y = 240, 210 and 255 fall inside, above and below.
  AddCell(d, x, y, 1);
  const QImage page = Draw();
  const QColor grid = Grey(StrengthGreys[s.PrintStrength[kStrengthGrid]]);
  ExpectProbes(page, t,
               {
                   {"line cleared inside the box", X(1), y + 10, Qt::white},
                   {"line above the box", X(1), y - 20, grid},
                   {"line below the box", X(1), y + 25, grid},
                   {"dot 1", x - 4, y - 5, Grey(StrengthGreys[s.PrintStrength[kStrengthBraille]])},
                   {"no dot 2", x - 4, y + 3, Qt::white},
               });
}

// A black stone on board 1 shows whether that board was printed, since its centre is black at
// every strength.
TEST_F(TactilePageTest, SingleBoardLayoutsPrintBoardZeroOnly) {
  const struct {
    int kind;
    int u, v;  // board 1's first intersection
    bool printed;
  } cases[] = {
      {51, 190, 474, false}, {91, 70, 234, false}, {52, 190, 520, true},
      {53, 570, 160, true},  {62, 160, 494, true},
  };
  for (const auto& c : cases) {
    // A fresh diagram for each layout keeps the stone and margin of the previous case out of this
    // one.
    d = Diagram{};
    d.BoardKind = c.kind;
    d.TopMargin = DefaultTopMargin(c.kind);
    d.Grid[1][0][0] = kBlack;
    const QImage page = Draw();
    // Asks "black or not" instead of "white", because an unprinted board's point may still lie on
    // board 0: for layout 91, (70, 234) is on its first column line.
    EXPECT_EQ(QColor(page.pixel(t.X(c.u), t.Y(c.v))) == QColor(Qt::black), c.printed)
        << "layout " << c.kind << ": board 1's black stone";
  }
}

TEST_F(TactilePageTest, AnswerMarksLeaveOnlyTheGrid) {
  const int codes[] = {50, 58, 59, 60, 69, 70, 71, 72, 80, 89};
  // The first nine marks fill row 0 and the tenth goes to (0, 4), since 9 % 9 = 0 and 9 / 9 * 4 =
  // 4.
  for (int k = 0; k < 10; ++k) d.Grid[0][k % 9][k / 9 * 4] = codes[k];
  const QImage page = Draw();
  const QColor grid = Grey(StrengthGreys[s.PrintStrength[kStrengthGrid]]);
  for (int k = 0; k < 10; ++k) {
    const int cx = X(k % 9), cy = Y(k / 9 * 4);
    EXPECT_EQ(QColor(page.pixel(t.X(cx), t.Y(cy))), grid) << "mark " << codes[k] << " centre";
    // Every pixel up and left of the point must be paper. The box stops 3 units short of the lines
    // through the point to miss their thickness, and starts at 27 to stay clear of the neighbours
    // 60 units away.
    EXPECT_EQ(CountIn(page, t, cx - 27, cy - 27, cx - 3, cy - 3, Qt::white),
              (t.X(cx - 3) - t.X(cx - 27)) * (t.Y(cy - 3) - t.Y(cy - 27)))
        << "mark " << codes[k] << ": nothing but paper between the lines";
  }
}

TEST_F(TactilePageTest, ReliefDotsAt600DpiHaveTheirExactEdges) {
  // Dot 1 of the cell at (300, 500): x = trunc(296 * 7.2f) + 240 = 2371, so
  // the dot spans trunc(2371 -/+ 1.9 * 7.2f) = 2357 .. 2384 (exclusive); its
  // row y = trunc(495 * 7.2f) + 400 = 3963 spans 3949 .. 3976. Dot 4 is 6.8
  // units right: 2406 .. 2433.
  AddCell(d, 300, 500, 1 | 8);
  // Set to the top level because the probes below expect raised dots to be pure black.
  s.PrintStrength[kStrengthBraille] = 9;
  const QImage page = Draw(600);
  // Row 3962 and column 2370 run through the middle of dot 1's pixels, 2357 to 2383 across and
  // 3949 to 3975 down, where a round dot is at its widest. Each edge is probed as a pair, last
  // pixel in and first pixel out.
  const struct {
    const char* what;
    int x, y;
    bool raised;
  } probes[] = {
      {"dot 1 left edge", 2357, 3962, true},    {"left of dot 1", 2356, 3962, false},
      {"dot 1 right edge", 2383, 3962, true},   {"right of dot 1", 2384, 3962, false},
      {"dot 1 top edge", 2370, 3949, true},     {"above dot 1", 2370, 3948, false},
      {"dot 1 bottom edge", 2370, 3975, true},  {"below dot 1", 2370, 3976, false},
      {"dot 4 left edge", 2406, 3962, true},    {"left of dot 4", 2405, 3962, false},
      {"dot 4 right edge", 2432, 3962, true},   {"right of dot 4", 2433, 3962, false},
  };
  for (const auto& p : probes)
    EXPECT_EQ(QColor(page.pixel(p.x, p.y)), p.raised ? QColor(Qt::black) : QColor(Qt::white))
        << p.what << " at (" << p.x << ", " << p.y << ")";
}

class ColourPageTest : public ::testing::Test {
 protected:
  ColourPageTest() {
    // Stone colours apart from pure black and white, to tell them from marks.
    s.Colors.Black = {10, 20, 30};
    s.Colors.White = {250, 240, 230};
  }
  // The transform is computed from s here, so a change to shift or scale takes effect at the next
  // Draw. It also replaces t, which probes of an earlier page may still need.
  QImage Draw(int dpi = 150, bool whiteRim = false) {
    QImage page = A4Page(dpi);
    t = ColourTransform(dpi, s);
    Canvas c(&page, dpi);
    DrawColourPage(c, d, s, t, whiteRim);
    return page;
  }

  Diagram d = NineBoard();
  Settings s;
  PrintTransform t;
};

// The rim is expected in the stone colour (10, 20, 30), unlike the rim of answer mark 65, which is
// pure black. Only the edge probe 25 units out may change with the option; the one at 15 stays
// white stone.
TEST_F(ColourPageTest, PartsInTheirColoursAndTheRimAsTheOptionSays) {
  d.Grid[0][1][1] = kBlack;
  d.Grid[0][3][1] = kWhite;
  d.Grid[0][5][1] = kStar;
  d.Grid[0][7][1] = 102;  // even: a pale disc inside the ring
  const QColor black = ToQColor(s.Colors.Black), white = ToQColor(s.Colors.White);
  const std::vector<Probe> common = {
      {"board", X(0) - 20, Y(0) - 20, ToQColor(s.Colors.Board)},
      {"line", X(0) + 30, Y(0), ToQColor(s.Colors.Line)},
      {"black stone", X(1) + 20, Y(1) + 5, black},
      {"star over the grid", X(5), Y(1), ToQColor(s.Colors.Star)},
      {"numbered ring", X(7) + 26, Y(1), ToQColor(s.Colors.Number)},
      {"pale inside", X(7) + 15, Y(1) + 12, PaleNumberColor(s.Colors.Number)},
      {"sheet outside the board", 20, 20, Qt::white},
  };
  for (bool rim : {false, true}) {
    const QImage page = Draw(150, rim);
    const char* context = rim ? "rim: " : "no rim: ";
    ExpectProbes(page, t, common, context);
    ExpectProbes(page, t,
                 {{"white stone edge", X(3) + 25, Y(1), rim ? black : white},
                  {"white stone inside", X(3) + 15, Y(1) + 5, white}},
                 context);
  }
}

// Marks print in pure black and white while the fixture's stones are tinted, so counting pure
// pixels finds the mark's own ink. The marks sit on every second point, which keeps the 40-unit
// boxes apart.
TEST_F(ColourPageTest, AnswerMarksPrintWithTheirFaces) {
  d.Grid[0][0][0] = 59;  // black stone, white 10
  d.Grid[0][2][0] = 65;  // black-rimmed white stone, black 6
  d.Grid[0][4][0] = 70;  // white triangle outline on black
  d.Grid[0][6][0] = 72;  // ａ on white
  const QImage page = Draw(300);
  // At 300 DPI the box is about 144 pixels square, so the floor of 100 pixels asks only that
  // something was drawn and does not depend on the exact shape of the font.
  auto count = [&](int i, const QColor& c) {
    return CountIn(page, t, X(i) - 20, Y(0) - 20, X(i) + 20, Y(0) + 20, c);
  };
  EXPECT_GT(count(0, Qt::white), 100) << "59: white numerals on the black stone";
  EXPECT_GT(count(2, Qt::black), 100) << "65: black numeral and rim";
  EXPECT_EQ(QColor(page.pixel(t.X(X(2) + 25), t.Y(Y(0)))), QColor(Qt::black)) << "65: black rim";
  EXPECT_EQ(QColor(page.pixel(t.X(X(4)), t.Y(Y(0) - 18))), QColor(Qt::white))
      << "70: outer triangle tip";
  EXPECT_EQ(QColor(page.pixel(t.X(X(4)), t.Y(Y(0)))), QColor(Qt::black)) << "70: black inside";
  EXPECT_GT(count(6, Qt::black), 100) << "72: the letter";
}

TEST_F(ColourPageTest, StoneNumbersAsDotsOrInTheInkFaceWhateverCameBefore) {
  s.PrintInkDisplay = kDisplayDots;
  d.Grid[0][2][2] = 110;
  QImage page = Draw();
  // The dots are pure black on the pale disc of an even number. The cells stand where the tactile
  // page has them, so dot 2 of the digit 0 is 8 units below its dot 1 position.
  ExpectProbes(page, t,
               {{"digit 1 cell, dot 1", X(2) - 12, Y(2) - 7, Qt::black},
                {"digit 0 cell has no dot 1", X(2) + 6, Y(2) - 7, PaleNumberColor(s.Colors.Number)},
                {"digit 0 cell, dot 2", X(2) + 6, Y(2) + 1, Qt::black}});

  // In text the digits must not depend on the answer mark printed before
  // them (which leaves its rounded face on the canvas).
  s.PrintInkDisplay = kDisplayKana;
  d.Grid[0][2][2] = 107;
  const QImage alone = Draw(300);
  d.Grid[0][1][2] = 59;
  const QImage afterMark = Draw(300);
  // Reaches 27 units each way, which leaves out the mark added 60 units to the left. One t serves
  // both pictures because they were drawn with the same DPI and settings.
  const QRect stone(t.X(X(2) - 27), t.Y(Y(2) - 27), t.X(X(2) + 27) - t.X(X(2) - 27),
                    t.Y(Y(2) + 27) - t.Y(Y(2) - 27));
  // Without this check two pictures that both lack the digit would compare equal and the next
  // expectation would prove nothing.
  EXPECT_GT(CountIn(alone, t, X(2) - 10, Y(2) - 15, X(2) + 10, Y(2) + 15, Qt::black), 20)
      << "the digit 7 is printed";
  EXPECT_EQ(alone.copy(stone), afterMark.copy(stone)) << "the same 7 after an answer mark";
}

// A pattern is printed as text only if it has a reading in the chosen display; otherwise its dots
// are printed. Hence dots 1 6 become か in kana but stay dots in letters.
TEST_F(ColourPageTest, BrailleAsInkTextOrAsDots) {
  // か is dots 1 6; ａ is dot 1; the number sign 3456 alone has no reading.
  const int ka = 1 | 32, a = 1, numberSign = 4 | 8 | 16 | 32;
  const struct {
    const char* what;
    int display;
    int pattern;
    bool text;
  } cases[] = {
      {"か in kana", kDisplayKana, ka, true},
      {"ａ in letters", kDisplayLetters, a, true},
      {"dots 1 6 have no letter", kDisplayLetters, ka, false},
      {"number sign alone, kana", kDisplayKana, numberSign, false},
      {"number sign alone, letters", kDisplayLetters, numberSign, false},
      {"dots display", kDisplayDots, ka, false},
  };
  for (const auto& c : cases) {
    d = NineBoard();
    AddCell(d, 300, 100, c.pattern);
    s.PrintInkDisplay = c.display;
    const QImage page = Draw();
    // This is the clearing box of a cell at (300, 100): x - 10 to x + 9 and y - 13 to y + 19.
    const int blackInBox = CountIn(page, t, 290, 87, 309, 119, Qt::black);
    if (c.text) {
      EXPECT_GT(blackInBox, 20) << c.what << ": a glyph in the cell's box";
      continue;
    }
    for (int n = 1; n <= 6; ++n) {
      // For n = 6 this gives u = 303 and v = 95 + 8 * 2 = 111.
      const int u = 296 + (n > 3 ? 7 : 0), v = 95 + 8 * ((n - 1) % 3);
      const bool raised = (c.pattern >> (n - 1)) & 1;
      EXPECT_EQ(QColor(page.pixel(t.X(u), t.Y(v))), raised ? QColor(Qt::black) : QColor(Qt::white))
          << c.what << ": dot " << n;
    }
  }
}

TEST_F(ColourPageTest, InkTextKeepsItsPointSizeAndMovesWithTheShifts) {
  AddCell(d, 300, 100, 1 | 32);  // か
  s.PrintInkDisplay = kDisplayKana;
  // The glyph's black rows, as a span of printer pixels.
  auto glyphRows = [&](const QImage& page, int* first) {
    int top = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x)
        if (QColor(page.pixel(x, y)) == QColor(Qt::black)) {
          if (top < 0) top = y;
          bottom = y;
          break;
        }
    if (first) *first = top;
    return bottom - top;
  };
  s.PrintFontSizeIndex = 0;  // 8 points
  const int small = glyphRows(Draw(300), nullptr);
  s.PrintFontSizeIndex = 12;  // 20 points
  int top = 0;
  const int large = glyphRows(Draw(300), &top);
  // The sizes differ by 2.5 times, so a factor of 2 leaves room for rounding and the shape of the
  // glyph.
  EXPECT_GT(large, small * 2) << "20 points against 8";
  s.PrintScaleWhole = 150;
  int topScaled = 0;
  EXPECT_EQ(glyphRows(Draw(300), &topScaled), large) << "倍率 leaves the point size alone";
  EXPECT_GT(topScaled, top) << "but moves the text with the page";
  // Back to 100 % so that the shift is the only difference from the page on which top was
  // measured.
  s.PrintScaleWhole = 100;
  s.PrintOffsetYIndex = 25;  // five steps of 2/150 inch down: 20 pixels at 300 DPI
  int topShifted = 0;
  glyphRows(Draw(300), &topShifted);
  EXPECT_EQ(topShifted, top + 20) << "上下 +5";
}

TEST(PageTextTest, LargeTextIsStampedWhereQtWouldDrawIt) {
  // Print-size glyphs are stamped from a picture drawn once. Qt's own
  // drawing in place differs from it only by rounding on a few edge pixels.
  const struct {
    const char16_t* text;
    int points;
    QPoint at;
  } cases[] = {{u"きゃ", 15, {101, 57}}, {u"め", 20, {2000, 3001}}, {u"ａ", 30, {7, 9}},
               {u"１０", 26, {1234, 567}}, {u"ヴぁ", 12, {333, 444}}};
  const QColor pale(234, 234, 253);
  for (const auto& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    QImage stamped(2400, 3200, QImage::Format_RGB32);
    stamped.fill(Qt::white);
    QImage direct = stamped;
    {
      // The canvas lives only inside this block, so it is gone before the picture is compared.
      Canvas canvas(&stamped, 600);
      canvas.SetFontFace(InkFace());
      canvas.SetFontSize(c.points);
      canvas.SetBrush(pale);
      // Drawn 5 right and 3 down of the real place, so a stamp that kept anything of its first
      // position would show up in the comparison.
      canvas.TextOut(c.at.x() + 5, c.at.y() + 3, text);  // the stamp is made here
      // Wipes the first drawing but not the canvas, whose stamp is still there for the next call.
      stamped.fill(Qt::white);
      canvas.TextOut(c.at.x(), c.at.y(), text);  // and used here
    }
    QFont font(InkFace());
    // Points to pixels at 600 DPI, rounded to nearest by adding half of 72: 20 points are 166.67
    // pixels and become 167. The size must agree with the canvas's own or the glyphs would not
    // match.
    font.setPixelSize((c.points * 600 + 36) / 72);
    const QFontMetrics fm(font, &direct);
    const QRect box(c.at, QSize(fm.horizontalAdvance(text), fm.height()));
    {
      QPainter p(&direct);
      p.setFont(font);
      p.fillRect(box, pale);
      // drawText places the baseline, while TextOut is given the top left corner, so the ascent is
      // added.
      p.drawText(c.at + QPoint(0, fm.ascent()), text);
    }
    int ink = 0, differing = 0, worst = 0;
    for (int y = box.top() - 20; y <= box.bottom() + 20; ++y)
      for (int x = box.left() - 20; x <= box.right() + 20; ++x) {
        const QRgb a = stamped.pixel(x, y), b = direct.pixel(x, y);
        // Ink is counted on Qt's picture, inside the text box, as anything not in the background
        // colour. The scan itself goes 20 pixels further out to catch stray pixels around the box.
        ink += QColor(b) != pale && box.contains(x, y);
        if (a == b) continue;
        ++differing;
        worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))});
      }
    const std::string what = text.toStdString() + " at " + std::to_string(c.points) + " points";
    EXPECT_GT(ink, 500) << what << ": a glyph was drawn";
    EXPECT_LE(worst, 4) << what;
    // The percentage in whole numbers: with 5000 ink pixels at most 49 may differ.
    EXPECT_LT(differing * 100, ink) << what << ": under 1 % of the ink";
  }
}

// Cells a hand-edited file can hold far off any page print nothing, on either
// page, instead of overflowing their box sums (found by fuzzing the pages).
TEST(FarOffCells, PrintNothingOnEitherPage) {
  // The extremes overflow as soon as a box margin is added or taken away. 1050000000 overflows
  // only through scaling: times 1.8 it still fits an int, times 7.2 it is about 7.6 billion and
  // does not, which is why both resolutions are drawn.
  const int far[][2] = {{INT_MIN, 100}, {100, INT_MAX}, {INT_MAX, INT_MIN}, {1050000000, 5}};
  Diagram plain = NineBoard(), hostile = NineBoard();
  for (const auto& p : far) AddCell(hostile, p[0], p[1], 63);
  Settings s;
  for (int dpi : {150, 600}) {
    auto page = [&](const Diagram& d, bool tactile) {
      QImage picture = A4Page(dpi);
      Canvas c(&picture, dpi);
      if (tactile)
        DrawTactilePage(c, d, s, TactileTransform(dpi));
      else
        DrawColourPage(c, d, s, ColourTransform(dpi, s), false);
      return picture;
    };
    // Whole pictures are compared, so a far cell may neither print nor disturb anything else on
    // the page.
    EXPECT_EQ(page(hostile, true), page(plain, true)) << "tactile at " << dpi;
    EXPECT_EQ(page(hostile, false), page(plain, false)) << "colour at " << dpi;
  }
}

}  // namespace
}  // namespace kelmo
