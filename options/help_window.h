// The help window: the manual as read-only, selectable text.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace kelmo {

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

 private:
  QTextBrowser* manualText_ = nullptr;
};

}  // namespace kelmo
