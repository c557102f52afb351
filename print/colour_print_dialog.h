// カラー印刷: the colour print dialog. Scale and shift let the colour sheet
// be laid over the tactile sheet of the same diagram; 墨訳 chooses dots,
// kana or letters for the braille.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <string>

#include "model/diagram.h"
#include "model/settings.h"
#include "print/printer_block.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kelmo {
class Dialogs;
class PrinterHolder;

// "－２０" … "　　０" … "＋２０": the 左右 and 上下 item for a shift of -20 to 20.
QString ShiftItemText(int shift);
// What the 倍率 percentage box (Edit1) shows for 倍率 whole.fraction: 100, 112.5, 99.05.
QString ScalePercentText(int whole, int fraction);
class ColourPrintDialog : public QDialog {
  Q_OBJECT
 public:
  // whiteRim answers the options' 白石に黒い周を付ける when a page is drawn.
  ColourPrintDialog(const Diagram& d, Settings& s, PrinterHolder& printer, Dialogs& dialogs,
                    std::function<bool()> whiteRim, QWidget* parent = nullptr);

  // Jobs are titled after the diagram's file, as PrinterBlock::NameJobsAfter.
  void NameJobsAfter(std::function<std::string()> diagramFile) { printerBlock_->NameJobsAfter(std::move(diagramFile)); }
  // The job: every copy a page of one document; closes with OK when printed.
  void Print();
  // プレビュー: the colour page over the tactile page, as the printer would get them.
  void ShowPreview();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  JobRow jobRow_;  // 部数, 用紙, 印刷開始
  QPushButton* previewButton_ = nullptr;
  QComboBox* inkDisplayCombo_ = nullptr;
  QComboBox* fontSizeCombo_ = nullptr;
  QSpinBox* scaleWholeSpin_ = nullptr;
  QSpinBox* scaleFractionSpin_ = nullptr;
  QLineEdit* scalePercentBox_ = nullptr;
  QComboBox* horizontalShiftCombo_ = nullptr;
  QComboBox* verticalShiftCombo_ = nullptr;
  PrinterBlock* printerBlock_ = nullptr;

  // The six controls from the settings, without writing them back.
  void LoadControls();
  // A new text in 左右, 上下, 墨訳 or 文字サイズ: a listed text is stored
  // at once; anything else brings the stored item back.
  void ListTextChanged(QComboBox* box, int& setting, const QString& text);
  // 倍率's whole or fraction changed: stored, and shown as a percentage.
  void ScaleChanged();
  QComboBox* AddList(const char* name, const QStringList& items, int& setting, const QRect& at);

  const Diagram& d_;
  Settings& s_;
  std::function<bool()> whiteRim_;
};

}  // namespace kelmo
