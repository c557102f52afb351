/*
 * Turns four readings, taken by the user from two printed sheets, into the scale and shifts of
 * colour printing. The constructor builds the window, and its two print buttons each send a sheet
 * through the PrinterBlock. A changed reading runs ShowResult, which calls Solve and puts the
 * outcome into the label and the state of the 適用 button; ApplyResult solves once more and writes
 * the settings. The colour sheet is drawn with the current settings and Solve works from those
 * same settings, so they must not change between printing the sheet and applying its readings.
 */
#include "print/registration_dialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "draw/registration_sheets.h"
#include "platform/document_creator.h"
#include "platform/editor_text.h"
#include "print/colour_print_dialog.h"
#include "print/printer_block.h"

namespace kelmo {

namespace {

constexpr double kReadingLimit = 20.0;  // mm; the scales span ±8, a slip of the pen more

// Two decimals with a sign: 1.5 gives "+1.50" and -0.25 gives "-0.25". Zero gets no sign, as the
// plus is added just for values above it.
QString Millimetres(double mm) {
  return (mm > 0 ? QStringLiteral("+") : QString()) + QString::number(mm, 'f', 2);
}

QString ResultText(const RegistrationResult& r) {
  if (r.refusal != RegistrationRefusal::None)
    return EditorText(RegistrationRefusalMessage(r.refusal));
  // The shift indices count from 20 as no shift, so index 23 is passed on as 3 and index 18 as -2.
  // The texts go in through one arg call, which fills the places in a single pass; a percent sign
  // inside an inserted text is not taken for a place.
  return QStringLiteral("倍率 %1 ％　左右 %2　上下 %3\n残りのずれ（浮き出し－カラー）：左上 %4, %5 mm　右下 %6, %7 mm")
      .arg(ScalePercentText(r.scaleWhole, r.scaleFraction),
           ShiftItemText(r.offsetXIndex - 20).trimmed(), ShiftItemText(r.offsetYIndex - 20).trimmed(),
           Millimetres(r.residual[0].dx), Millimetres(r.residual[0].dy),
           Millimetres(r.residual[1].dx), Millimetres(r.residual[1].dy));
}

}  // namespace

RegistrationDialog::RegistrationDialog(Settings& s, PrinterHolder& printer, Dialogs& dialogs,
                                       QWidget* parent)
    : QDialog(parent), s_(s) {
  setObjectName(QStringLiteral("RegistrationDialog"));
  setWindowTitle(QStringLiteral("位置合わせ"));
  auto* page = new QVBoxLayout(this);

  auto* how = new QLabel(
      QStringLiteral("１．３Ｄ用紙を印刷します。\n"
                     "２．その用紙をカラープリンターに入れて、カラー用紙を印刷します。\n"
                     "３．左上と右下で、浮き出た十字の中心が目盛りのどこにあるかを mm で読みます"
                     "（右と下がプラス）。"),
      this);
  how->setWordWrap(true);
  page->addWidget(how);

  auto* sheets = new QHBoxLayout;
  printTactileSheetButton_ = new QPushButton(QStringLiteral("３Ｄ用紙を印刷"), this);
  printTactileSheetButton_->setObjectName(QStringLiteral("PrintTactileSheet"));
  printColourSheetButton_ = new QPushButton(QStringLiteral("カラー用紙を印刷"), this);
  printColourSheetButton_->setObjectName(QStringLiteral("PrintColourSheet"));
  sheets->addWidget(printTactileSheetButton_);
  sheets->addWidget(printColourSheetButton_);
  page->addLayout(sheets);

  auto* readings = new QGroupBox(QStringLiteral("読み取った位置（mm）"), this);
  auto* grid = new QGridLayout(readings);
  const QString corners[2] = {QStringLiteral("左上"), QStringLiteral("右下")};
  const QString axes[2] = {QStringLiteral("左右"), QStringLiteral("上下")};
  // k runs through the readings in the order Solve expects: k / 2 is the corner and k % 2 the
  // axis, so k = 2 is 右下 左右. In the grid, column 0 names the corner, the first axis takes columns
  // 1 and 2, the second 3 and 4.
  for (int k = 0; k < 4; ++k) {
    const int corner = k / 2, axis = k % 2;
    auto* box = new QDoubleSpinBox(readings);
    box->setObjectName(QStringLiteral("Reading%1").arg(k));
    box->setRange(-kReadingLimit, kReadingLimit);
    box->setDecimals(2);
    box->setSingleStep(0.25);
    box->setSuffix(QStringLiteral(" mm"));
    box->setAccessibleName(corners[corner] + QStringLiteral("の") + axes[axis]);
    // The digit after the ampersand is a keyboard shortcut, 1 to 4, and the buddy set below is the
    // box it moves the focus to.
    auto* label = new QLabel(axes[axis] + QStringLiteral("(&%1)").arg(k + 1), readings);
    label->setBuddy(box);
    if (axis == 0) grid->addWidget(new QLabel(corners[corner], readings), corner, 0);
    grid->addWidget(label, corner, 1 + axis * 2);
    grid->addWidget(box, corner, 2 + axis * 2);
    connect(box, &QDoubleSpinBox::valueChanged, this, &RegistrationDialog::ShowResult);
    readingSpins_[k] = box;
  }
  page->addWidget(readings);

  resultLabel_ = new QLabel(this);
  resultLabel_->setObjectName(QStringLiteral("Result"));
  resultLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Must follow the interaction flags: setting those changes the focus policy to one that Tab
  // passes over, and the result has to be reachable by keyboard.
  resultLabel_->setFocusPolicy(Qt::StrongFocus);
  resultLabel_->setAccessibleName(QStringLiteral("計算の結果"));
  page->addWidget(resultLabel_);

  printerBlock_ = new PrinterBlock(printer, dialogs, this);
  page->addWidget(printerBlock_);

  auto* buttons = new QDialogButtonBox(this);
  // The apply role leaves the window open, so another pair of sheets can be printed and read; the
  // reject role of 閉じる is what closes it.
  applyButton_ = buttons->addButton(QStringLiteral("適用"), QDialogButtonBox::ApplyRole);
  applyButton_->setObjectName(QStringLiteral("Apply"));
  applyButton_->setToolTip(QStringLiteral("計算した倍率・左右・上下をカラー印刷に使います"));
  buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  page->addWidget(buttons);

  connect(applyButton_, &QPushButton::clicked, this, &RegistrationDialog::ApplyResult);
  // The resolution is asked for when the sheet is drawn, not when the button is clicked, because
  // PrintJob may first offer the printer dialog and another printer may come out of it. The result
  // of PrintJob is not needed here, since it reports its own failures.
  connect(printTactileSheetButton_, &QPushButton::clicked, this, [this] {
    printerBlock_->PrintJob(1, RegistrationSheetTitle(TactilePrintKind()),
                      [this](Canvas& c) { DrawTactileRegistrationSheet(c, printerBlock_->PrinterDpi()); });
  });
  connect(printColourSheetButton_, &QPushButton::clicked, this, [this] {
    printerBlock_->PrintJob(1, RegistrationSheetTitle(ColourPrintKind()),
                      [this](Canvas& c) {
      DrawColourRegistrationSheet(c, printerBlock_->PrinterDpi(), s_);
    });
  });
  // Stays last: ShowResult reads the boxes and the printer block and writes to the label and the
  // 適用 button, so all of them must exist by now.
  ShowResult();
}

// The printer is read before the result is worked out, as Solve depends on its resolution.
void RegistrationDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  printerBlock_->FillPrinterInfo();
  ShowResult();
}

RegistrationResult RegistrationDialog::Solve() const {
  auto value = [this](int k) { return readingSpins_[k]->value(); };
  return SolveRegistration(s_, printerBlock_->PrinterDpi(), {value(0), value(1)}, {value(2), value(3)});
}

void RegistrationDialog::ShowResult() {
  const RegistrationResult r = Solve();
  resultLabel_->setText(ResultText(r));
  // A screen reader reads a label's name, not its text: the name carries it.
  resultLabel_->setAccessibleName(QStringLiteral("計算の結果 ") + resultLabel_->text().simplified());
  // A refused set of readings leaves its reason in the label and nothing to apply.
  applyButton_->setEnabled(r.refusal == RegistrationRefusal::None);
}

// Solves again instead of relying on the button's state, which dates from the last ShowResult. The
// result is taken before the settings are overwritten, since it holds for the old values.
void RegistrationDialog::ApplyResult() {
  const RegistrationResult r = Solve();
  if (r.refusal != RegistrationRefusal::None) return;
  s_.PrintScaleWhole = r.scaleWhole;
  s_.PrintScaleFraction = r.scaleFraction;
  s_.PrintOffsetXIndex = r.offsetXIndex;
  s_.PrintOffsetYIndex = r.offsetYIndex;
  // The readings were taken at the old values: applied twice they would
  // move the colour sheet twice.
  for (QDoubleSpinBox* box : readingSpins_) {
    // With signals on, each box set to zero would run ShowResult on a mix of cleared and old
    // readings, measured against the new settings.
    const QSignalBlocker block(box);
    box->setValue(0);
  }
  // Shows the figures just applied, not a solution for the cleared boxes; the next ShowResult
  // replaces them.
  resultLabel_->setText(QStringLiteral("適用しました。\n") + ResultText(r));
  // Stays off until a new reading, or showing the window again, brings a result that can be
  // applied.
  applyButton_->setEnabled(false);
}

}  // namespace kelmo
