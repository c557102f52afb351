#include "platform/list_choice_dialog.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace kelmo {

namespace {
constexpr int kRowsShown = 12;  // a longer list scrolls
}

ListChoiceDialog::ListChoiceDialog(const QString& title, const QString& prompt, const QStringList& items,
                                   QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("ListChoiceDialog"));
  setWindowTitle(title);
  auto* label = new QLabel(prompt, this);
  label->setObjectName(QStringLiteral("ChoicePrompt"));
  label->setWordWrap(true);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("ChoiceList"));
  list_->addItems(items);
  list_->setCurrentRow(0);
  // The prompt names the list for screen readers.
  label->setBuddy(list_);
  list_->setAccessibleName(prompt);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName(QStringLiteral("ChoiceButtons"));
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Enter on the list and a double click take the item at once.
  connect(list_, &QListWidget::activated, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(list_);
  layout->addWidget(buttons);

  // Wide enough for the longest item, tall enough for a dozen without scrolling.
  const QFontMetrics metrics(list_->font());
  int widest = metrics.horizontalAdvance(prompt);
  for (const QString& item : items) widest = std::max(widest, metrics.horizontalAdvance(item));
  const int rows = std::min<int>(std::max<int>(static_cast<int>(items.size()), 3), kRowsShown);
  list_->setMinimumSize(std::min(widest + 40, 900), rows * list_->sizeHintForRow(0) + 2 * list_->frameWidth() + 4);
  list_->setFocus();
}

int ListChoiceDialog::Chosen() const { return list_->currentRow(); }

}  // namespace kelmo
