#include "model/point_words.h"

namespace kelmo {

namespace {

constexpr const char* kBasicWords[] = {"空き", "黒石", "白石", "星"};

std::string Coloured(bool black, const std::string& what) {
  return std::string(black ? "黒 " : "白 ") + what;
}

}  // namespace

std::string PointWords(int code) {
  if (code >= kEmpty && code <= kStar) return kBasicWords[code];
  const PointMark& mark = MarkOf(code);
  switch (mark.shape) {
    case MarkShape::kNumberedStone:
    case MarkShape::kNumeral:
      return Coloured(mark.black, std::to_string(mark.number));
    case MarkShape::kTriangle:
      return Coloured(mark.black, "三角");
    case MarkShape::kGlyph:
      return mark.glyph;
    default:
      return "不明";
  }
}

std::string PointDescription(const Diagram& d, PointRef p) {
  return "盤" + std::to_string(p.board + 1) + " " + std::to_string(p.column + 1) + "の" +
         std::to_string(p.row + 1) + " " + PointWords(PointAt(d, p.board, p.column, p.row));
}

std::string BoardReading(const Diagram& d, int board) {
  const int n = SafeLines(d);
  std::string out;
  for (int row = 0; row < n; ++row) {
    out += std::to_string(row + 1) + "行";
    for (int column = 0; column < n; ++column)
      out += " " + PointWords(PointAt(d, board, column, row));
    out += "。";
  }
  return out;
}

}  // namespace kelmo
