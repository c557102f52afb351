/*
 * Builds the chooser and reads the answer back out of its widgets. The constructor creates and
 * wires them, then selects the first row; from then on each change of row runs through OfferFit,
 * which keeps the 九路に切り取る box in step with the current problem. Nothing is stored when the dialog
 * is accepted: Chosen takes the widgets' state at the moment it is called, so the dialog must
 * still exist then.
 */
#include "platform/problem_choice_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace kelmo {

namespace {
constexpr int kRowsShown = 12;     // a longer list scrolls
constexpr int kMostMoves = 9999;   // far beyond any main line
}

ProblemChoiceDialog::ProblemChoiceDialog(const QString& title, const QString& prompt, const QStringList& items,
                                         const std::vector<bool>& fitOffered, QWidget* parent)
    : QDialog(parent), fitOffered_(fitOffered) {
  setObjectName(QStringLiteral("ProblemChoiceDialog"));
  setWindowTitle(title);
  auto* label = new QLabel(prompt, this);
  label->setObjectName(QStringLiteral("ChoicePrompt"));
  label->setWordWrap(true);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("ChoiceList"));
  list_->addItems(items);
  // The prompt names the list for screen readers.
  label->setBuddy(list_);
  list_->setAccessibleName(prompt);

  answer_ = new QCheckBox(QStringLiteral("解答を番号で(&A)"), this);
  answer_->setObjectName(QStringLiteral("AnswerCB"));
  atMove_ = new QSpinBox(this);
  atMove_->setObjectName(QStringLiteral("AtMoveSB"));
  atMove_->setRange(0, kMostMoves);
  // The spin box shows this text in place of its minimum, so 0 moves reads as the set-up position
  // rather than as a number.
  atMove_->setSpecialValueText(QStringLiteral("配置のまま"));
  auto* atMoveLabel = new QLabel(QStringLiteral("手数(&M)"), this);
  atMoveLabel->setBuddy(atMove_);
  atMove_->setAccessibleName(QStringLiteral("手数"));
  fit_ = new QCheckBox(QStringLiteral("九路に切り取る(&F)"), this);
  fit_->setObjectName(QStringLiteral("FitCB"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName(QStringLiteral("ChoiceButtons"));
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Enter on the list and a double click take the item at once.
  connect(list_, &QListWidget::activated, this, &QDialog::accept);
  connect(list_, &QListWidget::currentRowChanged, this, &ProblemChoiceDialog::OfferFit);

  auto* options = new QFormLayout;
  options->addRow(answer_);
  options->addRow(atMoveLabel, atMove_);
  options->addRow(fit_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(list_);
  layout->addLayout(options);
  layout->addWidget(buttons);
  // Tab goes down the dialog as it is laid out.
  setTabOrder(list_, answer_);
  setTabOrder(answer_, atMove_);
  setTabOrder(atMove_, fit_);

  // Wide enough for the longest item, tall enough for a dozen without scrolling.
  const QFontMetrics metrics(list_->font());
  int widest = metrics.horizontalAdvance(prompt);
  for (const QString& item : items) widest = std::max(widest, metrics.horizontalAdvance(item));
  // Between 3 and kRowsShown rows: 2 items get the height of 3, 7 get 7, 40 get 12 and a scroll
  // bar.
  const int rows = std::min<int>(std::max<int>(static_cast<int>(items.size()), 3), kRowsShown);
  list_->setMinimumSize(std::min(widest + 40, 900), rows * list_->sizeHintForRow(0) + 2 * list_->frameWidth() + 4);
  list_->setCurrentRow(0);
  // An empty list has no row to make current and sends no signal, so the box is set here as well.
  OfferFit(0);
  list_->setFocus();
}

// 九路に切り取る is for the problems that do not fit as they are.
void ProblemChoiceDialog::OfferFit(int row) {
  // The row is -1 when no item is current. That, or a row past the end of fitOffered_, counts as
  // not offered.
  const bool offered = row >= 0 && static_cast<std::size_t>(row) < fitOffered_.size() &&
                       fitOffered_[static_cast<std::size_t>(row)];
  fit_->setEnabled(offered);
  // A tick does not outlive its problem: going to a row without the offer and back again leaves
  // the box clear.
  if (!offered) fit_->setChecked(false);
}

ProblemChoice ProblemChoiceDialog::Chosen() const {
  // The index is -1 when the list has no current row.
  return {list_->currentRow(), answer_->isChecked(), atMove_->value(), fit_->isEnabled() && fit_->isChecked()};
}

}  // namespace kelmo
