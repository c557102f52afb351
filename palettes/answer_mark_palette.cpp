#include "palettes/answer_mark_palette.h"

#include <QShowEvent>

#include "model/point_words.h"
#include "model/settings.h"
#include "palettes/palette_picture.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "ui/editor_link.h"
#include "ui/sheet_view.h"

namespace kelmo {

namespace {

constexpr int kField = 50;
constexpr int kColumns = 10;
constexpr int kRows = 4;

constexpr QRgb kYellowPixel = qRgb(255, 255, 0);
constexpr QRgb kWhitePixel = qRgb(255, 255, 255);

// Row 3: the kana marks 80 to 89, half-width as the palette has always shown them.
constexpr char16_t kKana[kColumns] = {u'ｲ', u'ﾛ', u'ﾊ', u'ﾆ', u'ﾎ', u'ﾍ', u'ﾄ', u'ﾁ', u'ﾘ', u'ﾇ'};

void Triangle(Canvas& c, QPoint a, QPoint b, QPoint d) {
  const QPoint points[3] = {a, b, d};
  c.Polygon(points, 3);
}

// Sets every pixel of one field that has colour from to colour to.
void Recolour(QImage& picture, int mark, QRgb from, QRgb to) {
  const int left = kField * ((mark - kAnswerFirst) % kColumns);
  const int top = kField * ((mark - kAnswerFirst) / kColumns);
  for (int y = top; y < top + kField; ++y)
    for (int x = left; x < left + kField; ++x)
      if (picture.pixel(x, y) == from) picture.setPixel(x, y, to);
}

}  // namespace

AnswerMarkPalette::AnswerMarkPalette(EditorLink& editor, EditingSession& session, QWidget* parent)
    : QWidget(parent), editor_(editor), session_(session) {
  setObjectName(QStringLiteral("JakusiForm"));
  paletteView = SetUpPalette(
      *this, {QStringLiteral("解答用の碁石など"), QSize(516, 217), QSize(500, 200), QPoint(8, 8)}, picture_,
      [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) { PictureMouseDown(b, m, x, y); });
  SetUpPaletteKeys(*paletteView, QStringLiteral("解答用の碁石など"),
                   {[this](int columns, int rows) {
                      const bool chosen = session_.EditMode >= kAnswerFirst && session_.EditMode <= kAnswerLast;
                      const int at = chosen ? session_.EditMode - kAnswerFirst : 0;
                      const int col = Clamp(at % kColumns + (chosen ? columns : 0), 0, kColumns - 1);
                      const int row = Clamp(at / kColumns + (chosen ? rows : 0), 0, kRows - 1);
                      PictureMouseDown(Qt::LeftButton, Qt::NoModifier, kField * col + kField / 2,
                                       kField * row + kField / 2);
                    },
                    [this] {
                      const int mode = session_.EditMode;
                      return mode >= kAnswerFirst && mode <= kAnswerLast ? QString::fromStdString(PointWords(mode))
                                                                         : QStringLiteral("未選択");
                    },
                    [this] { editor_.FocusSheet(); }});
}

void AnswerMarkPalette::DrawAnswerPalette() {
  {
    Canvas c(&picture_);
    c.SetFontFace(RoundFace());
    c.SetPen(Qt::black);
    c.SetBrush(Qt::white);
    c.FillRect(0, 0, picture_.width(), picture_.height());

    // Row 0: black stones with white numbers 1 to 10.
    c.SetBrush(Qt::black);
    c.SetFontSize(23);
    c.SetFontColor(Qt::white);
    for (int col = 0; col < kColumns; ++col) {
      c.Ellipse(50 * col + 1, 1, 50 * col + 49, 49);
      if (col < 9)
        c.TextOut(50 * col + 16, 9, QString::number(col + 1));
      else
        c.TextOut(458, 9, QStringLiteral("10"));
    }

    // Row 1: white stones with a black rim and black numbers.
    for (int col = 0; col < kColumns; ++col) c.Ellipse(50 * col + 1, 51, 50 * col + 49, 99);
    c.SetBrush(Qt::white);
    c.SetFontColor(Qt::black);
    for (int col = 0; col < kColumns; ++col) {
      c.Ellipse(50 * col + 4, 54, 50 * col + 46, 96);
      if (col < 9) {
        c.TextOut(50 * col + 16, 59, QString::number(col + 1));
      } else {
        c.SetFontSize(20);  // two digits inside the same rim
        c.TextOut(460, 61, QStringLiteral("10"));
      }
    }

    // Row 2, fields 0 and 1: the stones with a triangle.
    c.SetBrush(Qt::black);
    c.Ellipse(1, 101, 49, 149);
    c.SetBrush(Qt::white);
    Triangle(c, {25, 103}, {4, 137}, {46, 137});
    c.SetBrush(Qt::black);
    Triangle(c, {25, 113}, {13, 132}, {37, 132});

    c.SetBrush(Qt::black);
    c.Ellipse(51, 101, 99, 149);
    c.SetBrush(Qt::white);
    c.Ellipse(54, 104, 96, 146);
    c.SetBrush(Qt::black);
    Triangle(c, {75, 104}, {55, 137}, {95, 137});
    c.SetBrush(Qt::white);
    Triangle(c, {75, 114}, {64, 132}, {86, 132});

    // Row 2, fields 2 to 9: the letters a to h; row 3: the kana.
    c.SetFontSize(30);
    for (int col = 2; col < kColumns; ++col)
      c.TextOut(50 * col + 13, 102, QString(QChar(u'a' + (col - 2))));
    c.SetFontSize(26);
    for (int col = 0; col < kColumns; ++col) c.TextOut(50 * col + 7, 155, QString(QChar(kKana[col])));
  }
  paletteView->update();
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
  if (mark < kAnswerFirst || mark > kAnswerLast) return;
  if (session_.EditMode >= kAnswerFirst && session_.EditMode <= kAnswerLast)
    Recolour(picture_, session_.EditMode, kYellowPixel, kWhitePixel);
  session_.EditMode = mark;
  Recolour(picture_, session_.EditMode, kWhitePixel, kYellowPixel);
  paletteView->update();
}

}  // namespace kelmo
