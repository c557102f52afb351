// ３D印刷: the tactile print dialog. Six strength bars set how high each part
// of the diagram stands; 印刷開始 prints the page of greys.
#pragma once

#include <QDialog>
#include <QImage>
#include <array>
#include <functional>

#include "model/diagram.h"
#include "model/settings.h"
#include "print/printer_block.h"

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kelmo {
class Dialogs;
class PrinterHolder;

// One strength bar: ten cells of 32 pixels in a 321 x 17 picture.
class StrengthBar : public QWidget {
 public:
  StrengthBar(QWidget* parent, std::function<void(int x, int y)> mouseDown);
  QImage& Picture() { return picture_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  QImage picture_;
  std::function<void(int, int)> mouseDown_;
};
}  // namespace kelmo

class TPrint3DForm : public QDialog {
  Q_OBJECT
 public:
  TPrint3DForm(const kelmo::Diagram& d, kelmo::Settings& s, kelmo::PrinterHolder& printer,
               kelmo::Dialogs& dialogs, QWidget* parent = nullptr);

  // All six bars from PrintStrength.
  void DrawStrengthBars();
  // A click at (X, Y) in bar i (PrintStrength order): inside cell k sets
  // the strength to k; borders and the top row leave it. Redraws always.
  void StrengthBarMouseDown(int i, int X, int Y);
  // The job: every copy a page of one document; closes with OK when printed.
  void PrintBClick();
  // プレビュー: the page of greys as the printer would get it.
  void PreviewBClick();

  QSpinBox* BusuUD = nullptr;
  QLineEdit* BusuE = nullptr;
  QLineEdit* YousiSizeE = nullptr;
  QPushButton* PrintB = nullptr;
  QPushButton* PreviewB = nullptr;
  // TenjiI, KuroishiI, SiroishiI, HosiI, BangouI, MeI
  std::array<kelmo::StrengthBar*, 6> Bars{};
  kelmo::PrinterBlock* Printer = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  const kelmo::Diagram& d_;
  kelmo::Settings& s_;
};
