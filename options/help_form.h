// The help window: the manual as read-only, selectable text.
#pragma once

#include <QWidget>

class QTextBrowser;

class THelpForm : public QWidget {
  Q_OBJECT
 public:
  explicit THelpForm(QWidget* parent = nullptr);

  QTextBrowser* ManualText = nullptr;
};
