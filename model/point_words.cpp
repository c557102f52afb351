#include "model/point_words.h"

#include <cmath>
#include <optional>

#include "model/point_cursor.h"
#include "model/page_transform.h"

namespace kelmo {

namespace {

constexpr const char* kBasicWords[] = {"空き", "黒石", "白石", "星"};

std::string Coloured(bool black, const std::string& what) {
  return std::string(black ? "黒 " : "白 ") + what;
}

// An answer mark, which never sounds like a printed stone.
std::string AnswerMarkWords(const PointMark& mark) {
  switch (mark.shape) {
    case MarkShape::kNumeral:
      return Coloured(mark.black, std::to_string(mark.number));
    case MarkShape::kTriangle:
      return Coloured(mark.black, "三角");
    default:
      return mark.glyph;
  }
}

}  // namespace

std::string PointWords(int code) {
  if (code >= kEmpty && code <= kStar) return kBasicWords[code];
  const PointMark& mark = MarkOf(code);
  if (mark.shape == MarkShape::kNumberedStone) return Coloured(mark.black, std::to_string(mark.number));
  if (IsAnswerMark(code)) return "解答 " + AnswerMarkWords(mark);
  return "不明";
}

std::string PointDescription(const Diagram& d, PointRef p) {
  return "盤" + std::to_string(p.board + 1) + " " + std::to_string(p.column + 1) + "の" +
         std::to_string(p.row + 1) + " " + PointWords(PointAt(d, p.board, p.column, p.row));
}

namespace {

// The intersection a click would have set the write position from, if any.
std::optional<PointRef> WritePointOf(const Diagram& d, const EditingSession& session) {
  const int boards = HasSecondBoard(d.BoardKind) ? 2 : 1;
  const int n = SafeLines(d);
  for (int b = 0; b < boards; ++b)
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        EditingSession probe;
        const PointRef p{b, i, j};
        SetWritePositionAt(probe, IntersectionX(d, p), IntersectionY(d, p));
        if (probe.WriteX == session.WriteX && probe.WriteY == session.WriteY) return p;
      }
  return std::nullopt;
}

std::string Millimetres(int units) {
  return std::to_string(static_cast<long long>(std::lround(units * kTactileUnitMm))) +
         " ミリ";
}

}  // namespace

std::string WritePositionWords(const Diagram& d, const EditingSession& session) {
  if (session.WriteX < 0 || session.WriteY < 0) return "点字の位置なし";
  if (IsBoardKind(d.BoardKind))
    if (const std::optional<PointRef> p = WritePointOf(d, session))
      return "点字の位置 盤" + std::to_string(p->board + 1) + " " + std::to_string(p->column + 1) + "の" +
             std::to_string(p->row + 1) + " の右下";
  // Where the cell lands: its first dot's corner.
  return "点字の位置 左から " + Millimetres(session.WriteX + kCellOffsetX) + " 上から " +
         Millimetres(session.WriteY + kCellOffsetY);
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
