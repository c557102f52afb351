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

// Sets every pixel of one field that has colour from to colour to, in a
// picture of any pixel ratio.
void Recolour(QImage& picture, int mark, QRgb from, QRgb to) {
  const qreal ratio = picture.devicePixelRatio();
  const QPoint corner = AnswerFieldCorner(mark);
  const int left = qRound(corner.x() * ratio), top = qRound(corner.y() * ratio);
  const int right = qRound((corner.x() + kField) * ratio), bottom = qRound((corner.y() + kField) * ratio);
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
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
  // Drawn again for the screen's ratio, with the highlight it had.
  paletteView_->onPixelRatio = [this] {
    const bool highlighted = highlighted_;
    DrawAnswerPalette();
    if (highlighted) ChooseMark(session_.EditMode);
  };
}

void AnswerMarkPalette::DrawAnswerPalette() {
  DrawPalettePictures(*paletteView_, picture_, sharp_, [](Canvas& c) { DrawAnswerMarkPicture(c); });
  highlighted_ = false;
}

void AnswerMarkPalette::Highlight(QRgb from, QRgb to) {
  Recolour(picture_, session_.EditMode, from, to);
  if (!sharp_.isNull()) Recolour(sharp_, session_.EditMode, from, to);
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
  if (highlighted_) Highlight(kYellowPixel, kWhitePixel);
  session_.EditMode = mark;
  Highlight(kWhitePixel, kYellowPixel);
  highlighted_ = true;
  paletteView_->update();
}

}  // namespace kelmo
