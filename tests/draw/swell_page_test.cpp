// The swell-paper page at 600 DPI: each point code's shape probed on its
// own, 1.5 mm of white between a braille cell and a line it would touch,
// parts of strength 0 left out, and nothing but black and white.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <string>
#include <vector>

#include "draw/print_page.h"
#include "draw/swell_page.h"
#include "support/page_probe.h"

namespace kelmo {
namespace {

constexpr int kDpi = 600;
constexpr double kUnitsPerMm = 1 / 0.3048;

// A 九路盤 with its first line at (70, 160); the point (4, 4) in the middle.
Diagram NineBoard() {
  Diagram d;
  d.BoardKind = 91;
  d.TopMargin = 160;
  return d;
}

constexpr int kMiddleX = 70 + 60 * 4, kMiddleY = 160 + 60 * 4;

QImage SwellPage(const Diagram& d, const Settings& s = Settings()) {
  return DrawA4Page(kDpi, [&](Canvas& c) { DrawSwellPage(c, d, s, TactileTransform(kDpi)); });
}

bool BlackAt(const QImage& page, double u, double v) {
  const PrintTransform t = TactileTransform(kDpi);
  return QColor(page.pixel(t.X(u), t.Y(v))) == QColor(Qt::black);
}

struct ShapeProbe {
  double dx, dy;  // board units from the point
  bool black;
  const char* what;
};

TEST(SwellPageTest, EachPointCodeHasItsOwnShape) {
  // Board units: a stone's radius is 27; 1.5 mm is 4.9 units, 0.6 mm 2.
  const struct {
    int code;
    const char* name;
    std::vector<ShapeProbe> probes;
  } cases[] = {
      {kEmpty, "empty point", {{0, 0, true, "lines crossing"}, {0.7, 5, true, "a 0.6 mm line"},
                               {1.5, 5, false, "beside the line"}, {5, 5, false, "between the lines"}}},
      {kBlack, "black stone", {{0, 0, true, "filled"}, {18, 0, true, "filled to its rim"}, {0, -26, true, "its rim"},
                               {29.5, 0, false, "white round it"}, {0, 31, false, "the line cut back"},
                               {34, 0, true, "the line beyond the gap"}}},
      {kWhite, "white stone", {{0, 0, false, "hollow"}, {22, 0, false, "hollow to its ring"},
                               {26, 0, true, "a thin ring"}, {0, -26, true, "the ring all round"},
                               {29.5, 0, false, "white round it"}, {34, 0, true, "the line beyond the gap"}}},
      {kStar, "star", {{0, 0, true, "a square"}, {4, 4, true, "its corner"}, {8, 0, false, "white round it"},
                       {5.5, 5.5, false, "not a disc"}, {20, 0, true, "the line beyond the gap"}}},
      {101, "numbered stone 1 (Black's)",
       {{-5, -7, true, "dot 1 of its braille digit"}, {-5, 1, false, "no dot 2 in 1"}, {0, 9, false, "white inside"},
        {20, 0, true, "a thick ring"}, {0, -22, true, "thick all round"}, {29.5, 0, false, "white round it"}}},
      {102, "numbered stone 2 (White's)",
       {{-5, -7, true, "dot 1"}, {-5, 1, true, "dot 2"}, {20, 0, false, "white inside"},
        {26, 0, true, "a thin ring"}}},
      {119, "numbered stone 19 (Black's)",
       {{-12, -7, true, "the digit 1"}, {6, 1, true, "dot 2 of the digit 9"}, {12.8, -7, true, "dot 4 of 9"},
        {6, -7, false, "no dot 1 in 9"}, {25.5, 0, true, "as thick a ring as its digits leave room for"},
        {21, 0, false, "white between the digits and the ring"}}},
      {110, "numbered stone 10 (White's)",
       {{-12, -7, true, "the digit 1"}, {6, 1, true, "dot 2 of the digit 0"}, {24, 0, false, "white inside"},
        {26, 0, true, "a thin ring"}}},
      {70, "answer mark", {{0, 0, true, "not printed: the lines cross"}, {10, 10, false, "nothing of the mark"}}},
  };
  for (const auto& c : cases) {
    Diagram d = NineBoard();
    d.Grid[0][4][4] = c.code;
    const QImage page = SwellPage(d);
    for (const ShapeProbe& p : c.probes)
      EXPECT_EQ(BlackAt(page, kMiddleX + p.dx, kMiddleY + p.dy), p.black) << c.name << ": " << p.what;
  }
}

// The least distance in millimetres between black pixels near the dot
// centres and the other black pixels of the box round them.
double WhiteBetweenDotsAndTheRest(const QImage& page, const std::vector<QPointF>& dotCentres, QRect box) {
  const double dotPixels = 0.75 / 25.4 * kDpi + 2;
  std::vector<QPoint> dots, rest;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) {
      if (QColor(page.pixel(x, y)) != QColor(Qt::black)) continue;
      bool inDot = false;
      for (const QPointF& c : dotCentres) inDot = inDot || std::hypot(x - c.x(), y - c.y()) <= dotPixels;
      (inDot ? dots : rest).push_back({x, y});
    }
  EXPECT_FALSE(dots.empty());
  EXPECT_FALSE(rest.empty());
  double least = 1e9;
  for (const QPoint& a : dots)
    for (const QPoint& b : rest) least = std::min(least, std::hypot(a.x() - b.x(), a.y() - b.y()));
  return (least - 1) * 25.4 / kDpi;  // the white between the two pixels' edges
}

TEST(SwellPageTest, ABrailleCellStandsInWhiteOffTheLineItWouldTouch) {
  Diagram d = NineBoard();
  // Dot 1's column 2 units right of a vertical line, its rows across a
  // horizontal one: every line round it is cut back.
  const int lineX = 70 + 60 * 2, lineY = 160 + 60 * 2;
  d.BrailleCells[0] = {lineX + 2 + 4, lineY + 5 - 8, 63};
  d.BrailleCellCount = 1;
  const QImage page = SwellPage(d);
  const PrintTransform t = TactileTransform(kDpi);
  std::vector<QPointF> centres;
  const int originX = static_cast<int>(std::trunc((lineX + 2) * static_cast<long double>(t.Scale)));
  const int originY = static_cast<int>(std::trunc((lineY - 8) * static_cast<long double>(t.Scale)));
  for (double dx : {0.0, 6.8})
    for (double dy : {0.0, 8.0, 16.0})
      centres.push_back({originX + t.OffsetX + dx * t.Scale, originY + t.OffsetY + dy * t.Scale});
  const QRect box(QPoint(t.X(lineX - 30), t.Y(lineY - 30)), QPoint(t.X(lineX + 30), t.Y(lineY + 30)));
  EXPECT_GE(WhiteBetweenDotsAndTheRest(page, centres, box), 1.5 - 25.4 / kDpi);
  for (const QPointF& c : centres)
    EXPECT_EQ(QColor(page.pixel(c.toPoint())), QColor(Qt::black)) << "every dot printed";
  // The dots are 1.5 mm across.
  const QPointF first = centres[0];
  const int across = static_cast<int>(1.5 / 25.4 * kDpi);
  EXPECT_EQ(QColor(page.pixel(QPoint(static_cast<int>(first.x() + across / 2 - 2), static_cast<int>(first.y())))),
            QColor(Qt::black));
  EXPECT_EQ(QColor(page.pixel(QPoint(static_cast<int>(first.x() + across / 2 + 3), static_cast<int>(first.y())))),
            QColor(Qt::white));
}

TEST(SwellPageTest, PartsOfStrengthZeroAreNotPrinted) {
  Diagram d = NineBoard();
  d.Grid[0][4][4] = kBlack;
  d.Grid[0][2][2] = kStar;
  d.BrailleCells[0] = {100, 60, 63};
  d.BrailleCellCount = 1;
  const struct {
    int part;
    double u, v;
    bool black;
    const char* what;
  } cases[] = {
      {kStrengthBlack, kMiddleX + 15, kMiddleY + 10, false, "no black stone"},
      {kStrengthBlack, kMiddleX + 29.5, kMiddleY, true, "and no white round it: the line runs on"},
      {kStrengthStar, 70 + 120 + 8, 160 + 120, true, "no star: the line runs on"},
      {kStrengthStar, 70 + 120 + 4, 160 + 120 + 4, false, "no square"},
      {kStrengthGrid, kMiddleX + 34, kMiddleY, false, "no lines"},
      {kStrengthBraille, 100 - 4, 60 - 5, false, "no braille"},
  };
  for (const auto& c : cases) {
    Settings s;
    s.PrintStrength[c.part] = 0;
    EXPECT_EQ(BlackAt(SwellPage(d, s), c.u, c.v), c.black) << c.what;
  }
}

TEST(SwellPageTest, TheFullestPageIsBlackAndWhiteOnly) {
  Diagram d = NineBoard();
  constexpr int kinds[] = {kBlack, kWhite, kStar, 101, 110, 119, 70};
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j) d.Grid[0][i][j] = kinds[(i * 9 + j) % 7];
  for (int k = 0; k < kCellCapacity; ++k) d.BrailleCells[k] = {20 + (k % 33) * CellPitch, 20 + (k / 33) * 28, 63};
  d.BrailleCellCount = kCellCapacity;
  const QImage page = SwellPage(d);
  long black = 0, other = 0;
  for (int y = 0; y < page.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
    for (int x = 0; x < page.width(); ++x) {
      const QRgb p = row[x] & 0xffffff;
      black += p == 0;
      other += p != 0 && p != 0xffffff;
    }
  }
  EXPECT_EQ(other, 0) << "pixels neither black nor white";
  EXPECT_GT(black, 0);
}

}  // namespace
}  // namespace kelmo
