#include "draw/answer_mark_picture.h"

#include <QString>

#include "model/diagram.h"
#include "platform/canvas.h"
#include "platform/fonts.h"

namespace kelmo {

namespace {

// Row 3: the kana marks 80 to 89, half-width as the palette has always shown them.
constexpr char16_t kKana[kAnswerColumns] = {u'ｲ', u'ﾛ', u'ﾊ', u'ﾆ', u'ﾎ', u'ﾍ', u'ﾄ', u'ﾁ', u'ﾘ', u'ﾇ'};
constexpr int kColumns = kAnswerColumns;

void Triangle(Canvas& c, QPoint a, QPoint b, QPoint d) {
  const QPoint points[3] = {a, b, d};
  c.Polygon(points, 3);
}

}  // namespace

QPoint AnswerFieldCorner(int code) {
  return QPoint(kAnswerField * ((code - kAnswerFirst) % kAnswerColumns),
                kAnswerField * ((code - kAnswerFirst) / kAnswerColumns));
}

void DrawAnswerMarkPicture(Canvas& c) {
  c.SetFontFace(RoundFace());
  c.SetPen(Qt::black);
  c.SetBrush(Qt::white);
  c.FillRect(0, 0, kAnswerField * kAnswerColumns, kAnswerField * kAnswerRows);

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

}  // namespace kelmo
