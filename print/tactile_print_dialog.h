// ３D印刷: the tactile print dialog. Six strength bars set how high each part
// of the diagram stands; 印刷開始 prints the page of greys.
#pragma once

#include <QDialog>
#include <QImage>
#include <array>
#include <functional>
#include <string>

#include "model/diagram.h"
#include "model/settings.h"
#include "print/printer_block.h"

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kelmo {
class Dialogs;
class PrinterHolder;

// One strength bar: ten cells of 32 pixels in a 321 x 17 picture. From the
// keyboard it is a slider of the levels 0 to 9: the arrows step, Home and
// End go to the ends; a screen reader reads it as a slider with its level.
class StrengthBar : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kLevels = 10;

  StrengthBar(QWidget* parent, std::function<void(int x, int y)> mouseDown,
              std::function<void(int level)> levelChosen);
  QImage& Picture() { return picture_; }

  int Level() const { return level_; }
  // The level shown (after the picture is drawn); a screen reader hears it.
  void ShowLevel(int level);
  // What a key or a screen reader chooses: as a click on that cell.
  void ChooseLevel(int level);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  QImage picture_;
  std::function<void(int, int)> mouseDown_;
  std::function<void(int)> levelChosen_;
  int level_ = 0;
};
// The strength bars' object names, in PrintStrength order.
inline constexpr const char* kStrengthBarNames[6] = {"TenjiI", "KuroishiI", "SiroishiI", "HosiI", "BangouI", "MeI"};

class TactilePrintDialog : public QDialog {
  Q_OBJECT
 public:
  TactilePrintDialog(const Diagram& d, Settings& s, PrinterHolder& printer,
                     Dialogs& dialogs, QWidget* parent = nullptr);

  // All six bars from PrintStrength.
  void DrawStrengthBars();
  // A click at (X, Y) in bar i (PrintStrength order): inside cell k sets
  // the strength to k; borders and the top row leave it. Redraws always.
  void StrengthBarMouseDown(int i, int X, int Y);
  // Jobs are titled after the diagram's file, as PrinterBlock::NameJobsAfter.
  void NameJobsAfter(std::function<std::string()> diagramFile) { printerBlock_->NameJobsAfter(std::move(diagramFile)); }
  // The job: every copy a page of one document; closes with OK when printed.
  void Print();
  // プレビュー: the page of greys as the printer would get it.
  void ShowPreview();

  // TenjiI, KuroishiI, SiroishiI, HosiI, BangouI, MeI

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  JobRow jobRow_;  // 部数, 用紙, 印刷開始
  QPushButton* previewButton_ = nullptr;
  std::array<StrengthBar*, 6> strengthBars_{};
  PrinterBlock* printerBlock_ = nullptr;

  const Diagram& d_;
  Settings& s_;
};

}  // namespace kelmo
