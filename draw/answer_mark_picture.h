// The answer-mark palette's picture: the forty marks of low-vision answer
// sheets in a 10 x 4 grid of 50-pixel fields, drawn by the mark painter in
// the palette's style.
#pragma once

#include <QPoint>

namespace kelmo {

class Canvas;

constexpr int kAnswerField = 50;
constexpr int kAnswerColumns = 10;
constexpr int kAnswerRows = 4;

// The field's top-left corner of answer mark code (kAnswerFirst to kAnswerLast).
QPoint AnswerFieldCorner(int code);

// Paints the whole grid on white, nothing highlighted.
void DrawAnswerMarkPicture(Canvas& c);

}  // namespace kelmo
