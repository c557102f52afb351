#include "app/sheet_accessible.h"

#include <optional>

#include "braille/ink.h"
#include "model/editing.h"
#include "model/point_cursor.h"
#include "model/point_words.h"

namespace kelmo {

namespace {

struct LayoutName {
  int kind;
  const char* name;
};
constexpr LayoutName kLayoutNames[] = {
    {51, "五路盤"}, {52, "五路盤×２ 縦"}, {53, "五路盤×２ 横"}, {61, "六路盤"},
    {62, "六路盤×２"}, {71, "七路盤"}, {81, "八路盤"}, {91, "九路盤"},
};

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

QString WritePositionWords(const Diagram& d, const EditingSession& session) {
  if (session.WriteX < 0 || session.WriteY < 0) return QStringLiteral("書き込み位置なし");
  if (const std::optional<PointRef> p = WritePointOf(d, session))
    return QStringLiteral("書き込み位置 盤%1 %2の%3").arg(p->board + 1).arg(p->column + 1).arg(p->row + 1);
  return QStringLiteral("書き込み位置 横%1 縦%2").arg(session.WriteX).arg(session.WriteY);
}

// Collects the kana of the ink reading, a space between lines.
class KanaCollector : public InkSink {
 public:
  void InkText(std::u16string_view text, int, int y) override {
    Break(y);
    out += QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
  }
  void InkDots(const BrailleCell& cell) override {
    Break(cell.y);
    out += QStringLiteral("・");
  }
  QString out;

 private:
  void Break(int y) {
    if (lastY_ && *lastY_ != y) out += QLatin1Char(' ');
    lastY_ = y;
  }
  std::optional<int> lastY_;
};

}  // namespace

QString SheetName(int boardKind) {
  for (const LayoutName& l : kLayoutNames)
    if (l.kind == boardKind) return QStringLiteral("碁盤 ") + QString::fromUtf8(l.name);
  return QStringLiteral("碁盤");
}

QString SheetDescription(const Diagram& d, const EditingSession& session) {
  if (!IsBoardKind(d.BoardKind)) return QStringLiteral("盤がありません");
  QString words = QString::fromStdString(PointDescription(d, session.PointCursor));
  if (session.EditMode == kModeBraille) words += QLatin1Char(' ') + WritePositionWords(d, session);
  return words;
}

QString BoardReadingWords(const Diagram& d, const EditingSession& session) {
  if (!IsBoardKind(d.BoardKind)) return QStringLiteral("盤がありません");
  return QStringLiteral("盤%1 ").arg(session.PointCursor.board + 1) +
         QString::fromStdString(BoardReading(d, session.PointCursor.board));
}

QString BrailleReadingWords(const Diagram& d) {
  KanaCollector kana;
  TranslateInk(d, kInkKana, kana);
  return kana.out.isEmpty() ? QStringLiteral("点字はありません") : kana.out;
}

}  // namespace kelmo
