#include "draw/answer_mark_picture.h"

#include "draw/mark_painter.h"
#include "model/point_codes.h"
#include "platform/canvas.h"

namespace kelmo {

namespace {

// The palette's marks: smaller stones in the 50-pixel fields, everything
// outlined in black, the glyphs half width in the round face. Users know the
// palette so; its field sums in tests/draw hold it.
MarkStyle PaletteStyle() {
  MarkStyle st;
  st.numerals = {23, 23, 23, 20};
  AnswerMarkLook& look = st.answerLook;
  look.stoneRadius = 24;
  look.rimInside = 21;
  look.onBlack = {-9, -16};
  look.tenOnBlack = {-17, -16};
  look.onWhite = {-9, -16};
  look.tenOnWhite = {-15, -14};
  look.letter = {{-12, -23}, 30};
  look.kana = {{-18, -20}, 26};
  look.narrowGlyphs = true;
  look.roundGlyphs = true;
  look.outline = QColor(Qt::black);
  return st;
}

}  // namespace

QPoint AnswerFieldCorner(int code) {
  return QPoint(kAnswerField * ((code - kAnswerFirst) % kAnswerColumns),
                kAnswerField * ((code - kAnswerFirst) / kAnswerColumns));
}

void DrawAnswerMarkPicture(Canvas& c) {
  c.SetBrush(Qt::white);
  c.FillRect(0, 0, kAnswerField * kAnswerColumns, kAnswerField * kAnswerRows);
  const MarkStyle style = PaletteStyle();
  const PrintTransform identity;
  for (int code = kAnswerFirst; code <= kAnswerLast; ++code) {
    const QPoint centre = AnswerFieldCorner(code) + QPoint(kAnswerField / 2, kAnswerField / 2);
    PaintMark(c, identity, style, centre.x(), centre.y(), code);
  }
}

}  // namespace kelmo
