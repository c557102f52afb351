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

  QTextEdit* manualText = nullptr;
  QPushButton* closeButton = nullptr;
};

}  // namespace kelmo
