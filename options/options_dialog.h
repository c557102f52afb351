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

class OptionsDialog : public QWidget {
  Q_OBJECT
 public:
  OptionsDialog(EditorLink& editor, Settings& s, Dialogs& dialogs, QWidget* parent = nullptr);

  // Keys, the six colours and 太字 into the settings, then a redraw.
  void ApplyOptions();
  // 白石に黒い周を付ける as the box shows it.
  bool WhiteRimChecked() const;

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  QCheckBox* whiteRimCheck_ = nullptr;
  QComboBox* inkFontSizeCombo_ = nullptr;
  QCheckBox* boldCheck_ = nullptr;
  QPushButton* applyButton_ = nullptr;  // 適用
  QPushButton* closeButton_ = nullptr;  // 閉じる

  struct ColorRow {
    std::array<QSpinBox*, 3> boxes{};  // red, green, blue
    QWidget* swatch = nullptr;
  };

  void BuildControls();
  void ReloadKeysAndBold();
  void ColourRowChanged(int row);
  void ChooseColour(int row);
  void RestoreDefaultColour(int row);
  void SetRow(int row, Rgb c);  // by value: c may be the part the row writes
  Rgb RowColor(int row) const;
  void InkFontSizeChanged(int index);

  EditorLink& editor_;
  Settings& s_;
  Dialogs& dialogs_;
  std::array<ColorRow, 6> rows_{};
  std::array<QLineEdit*, 6> keyBoxes_{};  // the keys of dots 1 to 6 (objectNames TN61E ... TN66E)
};

}  // namespace kelmo
