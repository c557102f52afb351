// The sheet on a screen of any pixel ratio (the desktop's large text, a
// scale factor): the view shows the painter's own drawing of the sheet at
// that ratio, as sharp as at 1, not an enlargement of the 875 x 875 picture,
// which stays the picture that is exported; the two palettes likewise. Run at
// 1 with the other tests and again under QT_SCALE_FACTOR 1.5 and 2
// (tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QtMath>
#include <QPixmap>

#include "draw/answer_mark_picture.h"
#include "draw/numbered_stone_picture.h"
#include "draw/sheet_drawing.h"
#include "model/point_codes.h"
#include "palettes/answer_mark_palette.h"
#include "palettes/numbered_stone_palette.h"
#include "platform/canvas.h"
#include "support/editor_window.h"
#include "support/child.h"

namespace kelmo {
namespace {

int DifferentPixels(const QImage& a, const QImage& b) {
  int different = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) different += a.pixel(x, y) != b.pixel(x, y);
  return different;
}

TEST(SheetPixelRatioTest, TheViewShowsThePaintersOwnDrawingAtTheScreensRatio) {
  EditorWindow editor;
  MainWindow& main = editor.main;
  Child<QAction>(main, "RB91M")->trigger();
  editor.Click(0, 0, 0);
  editor.Click(0, 3, 4);
  editor.d.BrailleCells[editor.d.BrailleCellCount++] = {100, 700, 11};
  editor.d.BrailleCells[editor.d.BrailleCellCount++] = {118, 700, 63};
  Child<QComboBox>(main, "HyoujiCB")->setCurrentIndex(kDisplayKana);  // text as well as shapes
  main.show();
  main.Redraw();

  const qreal ratio = Child<SheetView>(main, "Image1")->devicePixelRatioF();
  const QImage shown = Child<SheetView>(main, "Image1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QImage drawn = UnpaintedSheetPicture(ratio);
  SheetLook look;
  look.display = kDisplayKana;
  DrawSheet(drawn, editor.d, editor.s, look);
  ASSERT_EQ(shown.size(), drawn.size()) << "ratio " << ratio;
  EXPECT_EQ(DifferentPixels(shown, drawn), 0) << "ratio " << ratio << ": the painter's drawing, pixel for pixel";

  // The picture behind exports and kelmo stays one pixel a unit.
  EXPECT_EQ(main.SheetPicture().size(), QSize(875, 875));
  EXPECT_EQ(main.SheetPicture().devicePixelRatio(), 1);
  const QImage enlarged = main.SheetPicture().scaled(shown.size());
  if (ratio == 1) {
    EXPECT_TRUE(shown == main.SheetPicture()) << "at 1 the screen shows the picture itself";
  } else {
    // Stone edges, dots and letters land between the enlarged picture's
    // blocks (two stones alone make over a thousand pixels of difference).
    EXPECT_GT(DifferentPixels(shown, enlarged), 500) << "ratio " << ratio << ": an enlargement, not a drawing";
  }
}

// The braille cursor follows the mouse on the sharp picture as on the one of
// one pixel a unit: where it was is put back from the sharp twin, so the view
// differs from a fresh drawing only inside the cursor's box.
TEST(SheetPixelRatioTest, TheBrailleCursorMovesOnTheSharpPictureToo) {
  EditorWindow editor;
  MainWindow& main = editor.main;
  Child<QAction>(main, "RB51M")->trigger();
  editor.Click(0, 1, 1);
  Child<QRadioButton>(main, "TenjiRB")->click();
  QTest::mouseClick(Child<SheetView>(main, "Image1"), Qt::LeftButton, Qt::NoModifier, QPoint(203, 305));  // the write position
  main.show();
  for (const QPoint at : {QPoint(400, 400), QPoint(100, 700)}) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), Child<SheetView>(main, "Image1")->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Child<SheetView>(main, "Image1"), &move);
  }
  const qreal ratio = Child<SheetView>(main, "Image1")->devicePixelRatioF();
  const QImage shown = Child<SheetView>(main, "Image1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QImage drawn = UnpaintedSheetPicture(ratio);
  SheetLook look;
  look.writeBar = WriteBarOf(editor.session);
  ASSERT_TRUE(look.writeBar.shown);
  DrawSheet(drawn, editor.d, editor.s, look);
  ASSERT_EQ(shown.size(), drawn.size());
  const QRect cursor(QPoint(qFloor(90 * ratio), qFloor(688 * ratio)), QPoint(qCeil(102 * ratio), qCeil(708 * ratio)));
  int outside = 0, red = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      if (cursor.contains(x, y))
        red += QColor(shown.pixel(x, y)) == Red();
      else
        outside += shown.pixel(x, y) != drawn.pixel(x, y);
    }
  EXPECT_EQ(outside, 0) << "ratio " << ratio << ": the old place put back, the bar kept";
  EXPECT_GT(red, 0) << "ratio " << ratio << ": the cursor at the mouse";
}

// What the painter draws for a picture of size at ratio.
template <typename Draw>
QImage DrawnAt(QSize size, qreal ratio, Draw&& draw) {
  QImage image(qRound(size.width() * ratio), qRound(size.height() * ratio), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  Canvas c(&image);
  draw(c);
  return image;
}

QImage Shown(QWidget& palette) {
  return Child<SheetView>(palette, "Image1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Each palette shows its painter's own drawing at the screen's ratio; the
// answer palette's chosen field is yellow wherever that drawing is white.
TEST(SheetPixelRatioTest, ThePalettesShowThePaintersOwnDrawingAtTheScreensRatio) {
  EditorWindow editor;
  AnswerMarkPalette answers(editor.main, editor.session);
  NumberedStonePalette numbers(editor.main, editor.session);
  const qreal ratio = editor.main.devicePixelRatioF();

  numbers.show();
  editor.session.EditMode = NumberedStoneCode(7);
  numbers.DrawNumberPalette();
  const QImage strip = DrawnAt(QSize(kNumberPictureWidth, kNumberPictureHeight), ratio,
                               [](Canvas& c) { DrawNumberedStonePicture(c, 7); });
  const QImage shownStrip = Shown(numbers);
  ASSERT_EQ(shownStrip.size(), strip.size()) << "ratio " << ratio;
  EXPECT_EQ(DifferentPixels(shownStrip, strip), 0) << "ratio " << ratio << ": the numbered stones";

  answers.show();
  const int chosen = kAnswerFirst + 13;  // the second row's fourth field
  answers.ChooseMark(chosen);
  const QImage marks = DrawnAt(QSize(500, 200), ratio, [](Canvas& c) { DrawAnswerMarkPicture(c); });
  const QImage shownMarks = Shown(answers);
  ASSERT_EQ(shownMarks.size(), marks.size()) << "ratio " << ratio;
  const QPoint corner = AnswerFieldCorner(chosen);
  const QRect field(QPoint(qRound(corner.x() * ratio), qRound(corner.y() * ratio)),
                    QPoint(qRound((corner.x() + kAnswerField) * ratio) - 1, qRound((corner.y() + kAnswerField) * ratio) - 1));
  int wrong = 0, yellow = 0;
  for (int y = 0; y < marks.height(); ++y)
    for (int x = 0; x < marks.width(); ++x) {
      const bool turned = field.contains(x, y) && marks.pixel(x, y) == qRgb(255, 255, 255);
      wrong += shownMarks.pixel(x, y) != (turned ? qRgb(255, 255, 0) : marks.pixel(x, y));
      yellow += turned;
    }
  EXPECT_EQ(wrong, 0) << "ratio " << ratio << ": the marks, the chosen one on yellow";
  EXPECT_GT(yellow, 1000 * ratio * ratio) << "ratio " << ratio;
  if (ratio != 1) {
    const QImage enlarged = DrawnAt(QSize(kNumberPictureWidth, kNumberPictureHeight), 1, [](Canvas& c) {
                              DrawNumberedStonePicture(c, 7);
                            }).scaled(shownStrip.size());
    EXPECT_GT(DifferentPixels(shownStrip, enlarged), 100) << "ratio " << ratio << ": an enlargement, not a drawing";
  }
}

}  // namespace
}  // namespace kelmo
