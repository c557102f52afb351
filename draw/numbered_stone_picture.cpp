#include "draw/numbered_stone_picture.h"

#include <QString>

#include "draw/sheet_drawing.h"
#include "model/point_codes.h"
#include "platform/canvas.h"
#include "platform/fonts.h"

namespace kelmo {

namespace {

// Where number n's digits start: one digit or two, centred in the field.
int NumberLeft(int n) { return kNumberField * n - (n <= 9 ? 20 : 25); }

}  // namespace

void DrawNumberedStonePicture(Canvas& c, int chosen) {
  c.SetBrush(Cream());
  c.FillRect(0, 0, kNumberPictureWidth, kNumberFieldHeight);
  // The bar under each number is the colour of that stone.
  for (int n = 1; n <= kNumberedStones; ++n) {
    c.SetBrush(MarkOf(NumberedStoneCode(n)).black ? QColor(Qt::black) : QColor(Qt::white));
    c.FillRect(kNumberField * (n - 1), kNumberFieldHeight + 1, kNumberField * n, kNumberPictureHeight);
  }
  c.SetBrush(Cream());
  c.SetPen(Qt::black);
  c.SetFontColor(Qt::black);
  c.SetFontFace(InkFace());  // the face the stones on the sheet carry their digits in
  c.SetFontSize(11);
  for (int n = 1; n <= kNumberedStones; ++n) c.TextOut(NumberLeft(n), 10, QString::number(n));
  if (chosen >= 1 && chosen <= kNumberedStones) {
    c.SetBrush(QColor(255, 255, 0));
    c.FillRect(kNumberField * (chosen - 1), 0, kNumberField * chosen, kNumberFieldHeight);
    c.TextOut(NumberLeft(chosen), 5, QString::number(chosen));
  }
}

}  // namespace kelmo
