#include "palettes/answer_mark_palette.h"

#include <QShowEvent>

#include "draw/answer_mark_picture.h"
#include "model/point_words.h"
#include "model/settings.h"
#include "palettes/palette_picture.h"
#include "platform/canvas.h"
#include "ui/editor_link.h"
#include "ui/sheet_view.h"

namespace kelmo {

namespace {

constexpr int kField = kAnswerField;
constexpr int kColumns = kAnswerColumns;
constexpr int kRows = kAnswerRows;

constexpr QRgb kYellowPixel = qRgb(255, 255, 0);
constexpr QRgb kWhitePixel = qRgb(255, 255, 255);

// Sets every pixel of one field that has colour from to colour to.
void Recolour(QImage& picture, int mark, QRgb from, QRgb to) {
  const QPoint corner = AnswerFieldCorner(mark);
  const int left = corner.x(), top = corner.y();
  for (int y = top; y < top + kField; ++y)
    for (int x = left; x < left + kField; ++x)
      if (picture.pixel(x, y) == from) picture.setPixel(x, y, to);
}

}  // namespace

AnswerMarkPalette::AnswerMarkPalette(EditorLink& editor, EditingSession& session, QWidget* parent)
    : QWidget(parent), editor_(editor), session_(session) {
  setObjectName(QStringLiteral("JakusiForm"));
  paletteView_ = SetUpPalette(
      *this, {QStringLiteral("解答用の碁石など"), QSize(516, 217), QSize(500, 200), QPoint(8, 8)}, picture_,
      [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) { PictureMouseDown(b, m, x, y); });
  SetUpPaletteKeys(*paletteView_, QStringLiteral("解答用の碁石など"),
                   {[this](int columns, int rows) {
                      const bool chosen = IsAnswerMark(session_.EditMode);
                      const int at = chosen ? session_.EditMode - kAnswerFirst : 0;
                      const int col = Clamp(at % kColumns + (chosen ? columns : 0), 0, kColumns - 1);
                      const int row = Clamp(at / kColumns + (chosen ? rows : 0), 0, kRows - 1);
                      PictureMouseDown(Qt::LeftButton, Qt::NoModifier, kField * col + kField / 2,
                                       kField * row + kField / 2);
                    },
                    [this] {
                      const int mode = session_.EditMode;
                      return IsAnswerMark(mode) ? QString::fromStdString(PointWords(mode))
                                                                         : QStringLiteral("未選択");
                    },
                    [this] { editor_.FocusSheet(); }});
}

void AnswerMarkPalette::DrawAnswerPalette() {
  {
    Canvas c(&picture_);
    DrawAnswerMarkPicture(c);
  }
  paletteView_->update();
}

void AnswerMarkPalette::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  DrawAnswerPalette();
}

void AnswerMarkPalette::PictureMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
  // A press can be reported just outside the picture (a drag from its edge);
  // it picks the nearest field so EditMode always names a mark.
  const int col = Clamp(X, 0, kField * kColumns - 1) / kField;
  const int row = Clamp(Y, 0, kField * kRows - 1) / kField;
  ChooseMark(kAnswerFirst + kColumns * row + col);
}

void AnswerMarkPalette::ChooseMark(int mark) {
  if (!IsAnswerMark(mark)) return;
  if (IsAnswerMark(session_.EditMode))
    Recolour(picture_, session_.EditMode, kYellowPixel, kWhitePixel);
  session_.EditMode = mark;
  Recolour(picture_, session_.EditMode, kWhitePixel, kYellowPixel);
  paletteView_->update();
}

}  // namespace kelmo
