// 位置合わせ: prints the two registration sheets, takes where the raised
// crosses lie on the colour scales and works out 倍率, 左右 and 上下 from them.
#pragma once

#include <QDialog>
#include <array>

#include "model/registration.h"
#include "model/settings.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace kelmo {

class Dialogs;
class PrinterBlock;
class PrinterHolder;

class RegistrationDialog : public QDialog {
  Q_OBJECT
 public:
  RegistrationDialog(Settings& s, PrinterHolder& printer, Dialogs& dialogs,
                     QWidget* parent = nullptr);

  // The readings in the order 左上 左右, 左上 上下, 右下 左右, 右下 上下.

  // What the readings give with the values the colour sheet was printed
  // with.
  RegistrationResult Solve() const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  std::array<QDoubleSpinBox*, 4> readingSpins_{};
  QPushButton* printTactileSheetButton_ = nullptr;
  QPushButton* printColourSheetButton_ = nullptr;
  QPushButton* applyButton_ = nullptr;
  QLabel* resultLabel_ = nullptr;
  PrinterBlock* printerBlock_ = nullptr;

  void ShowResult();
  void ApplyResult();

  Settings& s_;
};

}  // namespace kelmo
