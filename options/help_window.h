// The help window: the manual as read-only text with a caret, and 閉じる.
#pragma once

#include <QWidget>

class QPushButton;
class QTextEdit;

namespace kelmo {

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

 private:
  QTextEdit* manualText_ = nullptr;
  QPushButton* closeButton_ = nullptr;
};

}  // namespace kelmo
