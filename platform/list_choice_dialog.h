// A small dialog that asks for one item of a list: the prompt, the list
// (arrows choose, Enter or a double click takes the item), OK and キャンセル.
// Esc and closing it cancel.
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace kelmo {

class ListChoiceDialog : public QDialog {
  Q_OBJECT
 public:
  ListChoiceDialog(const QString& title, const QString& prompt, const QStringList& items,
                   QWidget* parent = nullptr);
  // The row chosen (the first until the user moves).
  int Chosen() const;

 private:
  QListWidget* list_ = nullptr;
};

}  // namespace kelmo
