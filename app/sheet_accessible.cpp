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
  if (session.EditMode == kModeBraille)
    words += QLatin1Char(' ') + QString::fromStdString(WritePositionWords(d, session));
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
