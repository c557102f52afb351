// The options dialog: the six on-screen colours, the white-stone rim, the
// six-key layout and the ink font. Colours take effect as their boxes
// change; keys and 太字 only on 適用 or 閉じる.
#pragma once

#include <QWidget>
#include <array>

#include "model/settings.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kelmo {
class Dialogs;
class EditorLink;
}  // namespace kelmo

class OptionsDialog : public QWidget {
  Q_OBJECT
 public:
  OptionsDialog(kelmo::EditorLink& editor, kelmo::Settings& s, kelmo::Dialogs& dialogs, QWidget* parent = nullptr);

  // Keys, the six colours and 太字 into the settings, then a redraw.
  void ApplyOptions();
  // 白石に黒い周を付ける as the box shows it.
  bool WhiteRimChecked() const;

  QCheckBox* SiroWakuCB = nullptr;
  QComboBox* InkFontSizeCB = nullptr;
  QCheckBox* BoldCB = nullptr;
  QPushButton* ApplyB = nullptr;  // 適用
  QPushButton* CloseB = nullptr;  // 閉じる

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  struct ColorRow {
    std::array<QSpinBox*, 3> boxes{};  // red, green, blue
    QWidget* swatch = nullptr;
  };

  void BuildControls();
  void FormActivate();
  void RowChange(int row);
  void ChooseClick(int row);
  void DefaultClick(int row);
  void SetRow(int row, kelmo::Rgb c);  // by value: c may be the part the row writes
  kelmo::Rgb RowColor(int row) const;
  void InkFontSizeCBChange(int index);

  kelmo::EditorLink& editor_;
  kelmo::Settings& s_;
  kelmo::Dialogs& dialogs_;
  std::array<ColorRow, 6> rows_{};
  std::array<QLineEdit*, 6> keyBoxes_{};  // the keys of dots 1 to 6 (objectNames TN61E ... TN66E)
};
