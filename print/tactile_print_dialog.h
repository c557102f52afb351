// ３D印刷: the tactile print dialog. Six strength bars set how high each part
// of the diagram stands; 方式 chooses the machine: 凸版プリンタ (a relief
// printer: the page of greys), 立体コピー (swell paper: the black and white
// page) or 3Dプリンタ (an STL solid written to a file, with its plate's
// thickness, the height of a level and the area it takes). 印刷開始 prints
// or writes it.
#pragma once

#include <QDialog>
#include <QImage>
#include <array>
#include <functional>
#include <string>

#include "draw/print_page.h"
#include "model/diagram.h"
#include "model/relief_solid.h"
#include "model/settings.h"
#include "print/printer_block.h"

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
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
  // The job: every copy a page of one document, or the solid's file;
  // closes with OK when printed or written.
  void Print();
  // プレビュー: the page as the printer would get it (the page of greys for
  // the 3D printer, whose heights it gives).
  void ShowPreview();
  // The 3D printer's choices as the boxes hold them.
  ReliefOptions ChosenReliefOptions() const;

  // TenjiI, KuroishiI, SiroishiI, HosiI, BangouI, MeI

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  JobRow jobRow_;  // 部数, 用紙, 印刷開始
  QPushButton* previewButton_ = nullptr;
  std::array<StrengthBar*, 6> strengthBars_{};
  // 方式: ReliefPrinterRB, SwellPaperRB, Printer3DRB
  QRadioButton* reliefPrinterButton_ = nullptr;
  QRadioButton* swellPaperButton_ = nullptr;
  QRadioButton* printer3DButton_ = nullptr;
  QDoubleSpinBox* baseSpin_ = nullptr;         // 土台 (mm)
  QDoubleSpinBox* levelHeightSpin_ = nullptr;  // 一段の高さ (mm)
  QComboBox* areaCombo_ = nullptr;             // 範囲: 碁盤と点字 / 用紙全体
  PrinterBlock* printerBlock_ = nullptr;

  // The page the chosen machine prints (the 3D printer's heights are the
  // tactile page's).
  PrintKind ChosenPage() const;
  // Shows the 3D printer's boxes only while it is chosen.
  void ShowMachineChoices();

  const Diagram& d_;
  Settings& s_;
  Dialogs& dialogs_;
};

}  // namespace kelmo
