#include "palettes/numbered_stone_palette.h"

#include <QCloseEvent>
#include <QShowEvent>

#include "draw/sheet_drawing.h"
#include "palettes/palette_picture.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "ui/editor_link.h"
#include "ui/sheet_view.h"

namespace kelmo {

namespace {
constexpr int kFieldWidth = 30;
constexpr int kNumbers = kNumberedStones;
constexpr int kFieldHeight = 40;  // the cream part above the colour bars
}  // namespace

NumberedStonePalette::NumberedStonePalette(EditorLink& editor, EditingSession& session, QWidget* parent)
    : QWidget(parent), editor_(editor), session_(session) {
  setObjectName(QStringLiteral("NumberForm"));
  paletteView_ =
      SetUpPalette(*this, {QStringLiteral("　番号付き碁石"), QSize(572, 49), QSize(570, 48), QPoint(0, 0)}, picture_,
                   [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) { PictureMouseDown(b, m, x, y); });
  SetUpPaletteKeys(
      *paletteView_, QStringLiteral("番号付き碁石"),
      {[this](int columns, int) {
         const int at = Clamp(session_.EditMode - kNumberedFirst + columns, 0, kNumbers - 1);
         PictureMouseDown(Qt::LeftButton, Qt::NoModifier, kFieldWidth * at + kFieldWidth / 2, 0);
       },
       [this] { return QStringLiteral("番号 %1").arg(Clamp(NumberedStoneNumber(session_.EditMode), 1, kNumbers)); },
       [this] { editor_.FocusSheet(); }});
}

void NumberedStonePalette::DrawNumberPalette() {
  {
    Canvas c(&picture_);
    c.SetBrush(Cream());
    c.FillRect(0, 0, picture_.width(), kFieldHeight);
    // The bar under each number is the colour of that stone. The twentieth
    // falls outside the picture and is clipped.
    for (int i = 0; i <= kNumbers; ++i) {
      c.SetBrush(i % 2 == 0 ? QColor(Qt::black) : QColor(Qt::white));
      c.FillRect(kFieldWidth * i, 41, kFieldWidth * i + kFieldWidth, 48);
    }
    c.SetBrush(Cream());
    c.SetPen(Qt::black);
    c.SetFontColor(Qt::black);
    c.SetFontFace(InkFace());  // the face the stones on the sheet carry their digits in
    c.SetFontSize(11);
    for (int j = 1; j <= kNumbers; ++j)
      c.TextOut(kFieldWidth * j - (j <= 9 ? 20 : 25), 10, QString::number(j));
    const int mode = session_.EditMode;
    if (IsNumberedStone(mode)) {
      const int n = NumberedStoneNumber(mode);
      c.SetBrush(QColor(255, 255, 0));
      c.FillRect(kFieldWidth * n - kFieldWidth, 0, kFieldWidth * n, kFieldHeight);
      c.TextOut(kFieldWidth * n - (n <= 9 ? 20 : 25), 5, QString::number(n));
    }
  }
  paletteView_->update();
}

void NumberedStonePalette::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  DrawNumberPalette();
}

void NumberedStonePalette::closeEvent(QCloseEvent* e) {
  UncheckModeButton();
  e->accept();
}

// Only the button is cleared: EditMode keeps its number, so board clicks go
// on placing numbered stones until another tool is chosen.
void NumberedStonePalette::UncheckModeButton() { editor_.ClearModeButton(ModeChoice::Numbered); }

void NumberedStonePalette::PictureMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int) {
  // Strictly inside a field: a click on a border picks nothing.
  for (int i = 0; i < kNumbers; ++i)
    if (kFieldWidth * i < X && X < kFieldWidth * i + kFieldWidth) session_.EditMode = NumberedStoneCode(i + 1);
  DrawNumberPalette();
}

}  // namespace kelmo
