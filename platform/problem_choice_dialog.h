// The dialog that asks which problem of a collection to open, and how: the
// prompt, the list (arrows choose, Enter or a double click takes the item),
// the import's options 解答を番号で, 手数 and, for a problem over 9 lines,
// 九路に切り取る; OK and キャンセル. Esc and closing it cancel.
#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

#include "platform/problem_choice.h"

class QCheckBox;
class QListWidget;
class QSpinBox;

namespace kelmo {

class ProblemChoiceDialog : public QDialog {
  Q_OBJECT
 public:
  ProblemChoiceDialog(const QString& title, const QString& prompt, const QStringList& items,
                      const std::vector<bool>& fitOffered, QWidget* parent = nullptr);
  // The row chosen (the first until the user moves) and the options.
  ProblemChoice Chosen() const;

 private:
  void OfferFit(int row);

  QListWidget* list_ = nullptr;
  QCheckBox* answer_ = nullptr;
  QSpinBox* atMove_ = nullptr;
  QCheckBox* fit_ = nullptr;
  std::vector<bool> fitOffered_;
};

}  // namespace kelmo
