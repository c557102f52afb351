#include "palettes/numbered_stone_palette.h"

#include <QCloseEvent>
#include <QShowEvent>

#include "draw/numbered_stone_picture.h"
#include "palettes/palette_picture.h"
#include "platform/canvas.h"
#include "ui/editor_link.h"
#include "ui/sheet_view.h"

namespace kelmo {

namespace {
constexpr int kFieldWidth = kNumberField;
constexpr int kNumbers = kNumberedStones;
}  // namespace

NumberedStonePalette::NumberedStonePalette(EditorLink& editor, EditingSession& session, QWidget* parent)
    : QWidget(parent), editor_(editor), session_(session) {
  setObjectName(QStringLiteral("NumberForm"));
  paletteView_ =
      SetUpPalette(*this, {QStringLiteral("番号付き碁石"), QSize(572, 49), QSize(kNumberPictureWidth, kNumberPictureHeight), QPoint(0, 0)}, picture_,
                   [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) { PictureMouseDown(b, m, x, y); });
  SetUpPaletteKeys(
      *paletteView_, QStringLiteral("番号付き碁石"),
      {[this](int columns, int) {
         const int at = Clamp(session_.EditMode - kNumberedFirst + columns, 0, kNumbers - 1);
         PictureMouseDown(Qt::LeftButton, Qt::NoModifier, kFieldWidth * at + kFieldWidth / 2, 0);
       },
       [this] { return QStringLiteral("番号 %1").arg(Clamp(NumberedStoneNumber(session_.EditMode), 1, kNumbers)); },
       [this] { editor_.FocusSheet(); }});
  paletteView_->onPixelRatio = [this] { DrawNumberPalette(); };
}

void NumberedStonePalette::DrawNumberPalette() {
  const int chosen = IsNumberedStone(session_.EditMode) ? NumberedStoneNumber(session_.EditMode) : 0;
  DrawPalettePictures(*paletteView_, picture_, sharp_, [chosen](Canvas& c) { DrawNumberedStonePicture(c, chosen); });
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
