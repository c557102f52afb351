#include "model/point_words.h"

namespace kelmo {

namespace {

constexpr const char* kBasicWords[] = {"空き", "黒石", "白石", "星"};
constexpr const char* kMarkGlyphs[] = {"ａ", "ｂ", "ｃ", "ｄ", "ｅ", "ｆ", "ｇ", "ｈ", "イ",
                                       "ロ", "ハ", "ニ", "ホ", "ヘ", "ト", "チ", "リ", "ヌ"};
constexpr int kTriangleBlack = 70;
constexpr int kTriangleWhite = 71;
constexpr int kGlyphFirst = 72;

std::string Coloured(bool black, const std::string& what) {
  return std::string(black ? "黒 " : "白 ") + what;
}

}  // namespace

std::string PointWords(int code) {
  if (code >= kEmpty && code <= kStar) return kBasicWords[code];
  if (code >= kNumberedFirst && code <= kNumberedLast) {
    const int n = code - 100;
    return Coloured(n % 2 == 1, std::to_string(n));
  }
  if (code >= 50 && code <= 59) return Coloured(true, std::to_string(code - 49));
  if (code >= 60 && code <= 69) return Coloured(false, std::to_string(code - 59));
  if (code == kTriangleBlack || code == kTriangleWhite)
    return Coloured(code == kTriangleBlack, "三角");
  if (code >= kGlyphFirst && code <= kAnswerLast) return kMarkGlyphs[code - kGlyphFirst];
  return "不明";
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
