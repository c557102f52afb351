#include "print/colour_print_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "draw/colour_page.h"
#include "draw/preview_pictures.h"
#include "draw/print_page.h"
#include "platform/canvas.h"
#include "platform/document_creator.h"
#include "print/page_preview_dialog.h"

namespace {

constexpr int kShiftItems = 41;     // -20 .. +20
constexpr int kFontSizeItems = 13;  // 8 .. 20 points
constexpr Qt::Alignment kLabelAlign = Qt::AlignLeft | Qt::AlignVCenter;

// "盤1 左上 (70, 160)：+0.12, -3.30 mm" for every board corner.
QString CornerOffsetsText(const std::vector<kelmo::CornerOffset>& offsets) {
  auto mm = [](double v) { return (v > 0 ? QStringLiteral("+") : QString()) + QString::number(v, 'f', 2); };
  QString text = QStringLiteral("浮き出しとカラーのずれ（浮き出し－カラー、右と下がプラス）：");
  for (size_t k = 0; k < offsets.size(); ++k) {
    const auto& o = offsets[k];
    text += QStringLiteral("\n盤%1 %2 (%3, %4)：%5, %6 mm")
                .arg(k / 2 + 1)
                .arg(k % 2 == 0 ? QStringLiteral("左上") : QStringLiteral("右下"))
                .arg(o.point.x)
                .arg(o.point.y)
                .arg(mm(o.offset.dx), mm(o.offset.dy));
  }
  return text;
}

QString FullWidthDigits(int n) {
  QString out;
  for (QChar ch : QString::number(n)) out += QChar(u'０' + (ch.unicode() - u'0'));
  return out;
}

}  // namespace

namespace kelmo {

QString ShiftItemText(int shift) {
  QString text = shift < 0 ? QStringLiteral("－") : (shift > 0 ? QStringLiteral("＋") : QString());
  text += FullWidthDigits(shift < 0 ? -shift : shift);
  // Right-aligned in three full-width places: the items users know and type,
  // and a typed text counts only when it is one of them (ListTextChanged).
  // The registration dialog shows them trimmed.
  while (text.size() < 3) text.prepend(u'　');
  return text;
}

QString ScalePercentText(int whole, int fraction) {
  return QString::number(whole + fraction / 100.0, 'g', 15);
}

ColourPrintDialog::ColourPrintDialog(const Diagram& d, Settings& s, PrinterHolder& printer,
                                     Dialogs& dialogs, std::function<bool()> whiteRim, QWidget* parent)
    : QDialog(parent), d_(d), s_(s), whiteRim_(std::move(whiteRim)) {
  setObjectName(QStringLiteral("ColorForm"));
  setWindowTitle(QStringLiteral("カラー印刷"));
  setFixedSize(557, 260);

  jobRow_ = AddJobRow(this, 12, 437, [this] { Print(); });

  inkDisplayCombo_ = AddList("SumiHyoujiCB",
                         {QStringLiteral("かな"), QStringLiteral("アルファベット"), QStringLiteral("点字")},
                         s_.PrintInkDisplay, QRect(84, 46, 140, 22));
  AddLabel(this, QStringLiteral("墨訳　："), QRect(8, 46, 72, 22), kLabelAlign, inkDisplayCombo_);
  QStringList sizes;
  for (int k = 0; k < kFontSizeItems; ++k) sizes << QStringLiteral("%1").arg(k + 8, 2);
  fontSizeCombo_ = AddList("FontSizeCB", sizes, s_.PrintFontSizeIndex, QRect(344, 46, 64, 22));
  AddLabel(this, QStringLiteral("文字サイズ　："), QRect(240, 46, 100, 22), kLabelAlign, fontSizeCombo_);

  scaleWholeSpin_ = AddSpinBox(this, "SeiUD", "SeiE", 50, 300, QRect(84, 80, 70, 22));
  AddLabel(this, QStringLiteral("倍率　："), QRect(8, 80, 72, 22), kLabelAlign, scaleWholeSpin_);
  AddLabel(this, QStringLiteral("."), QRect(158, 80, 8, 22));
  scaleFractionSpin_ = AddSpinBox(this, "ShouUD", "ShouE", 0, 99, QRect(168, 80, 60, 22));
  scaleFractionSpin_->setAccessibleName(QStringLiteral("倍率の小数点以下"));
  AddLabel(this, QStringLiteral("→"), QRect(234, 80, 18, 22));
  scalePercentBox_ = new QLineEdit(this);
  scalePercentBox_->setObjectName(QStringLiteral("Edit1"));
  scalePercentBox_->setReadOnly(true);
  scalePercentBox_->setGeometry(254, 80, 80, 22);
  scalePercentBox_->setAccessibleName(QStringLiteral("倍率（％）"));
  AddLabel(this, QStringLiteral("％"), QRect(338, 80, 18, 22));
  connect(scaleWholeSpin_, &QSpinBox::valueChanged, this, &ColourPrintDialog::ScaleChanged);
  connect(scaleFractionSpin_, &QSpinBox::valueChanged, this, &ColourPrintDialog::ScaleChanged);

  QStringList shifts;
  for (int k = 0; k < kShiftItems; ++k) shifts << ShiftItemText(k - 20);
  horizontalShiftCombo_ = AddList("SayuuCB", shifts, s_.PrintOffsetXIndex, QRect(180, 114, 80, 22));
  AddLabel(this, QStringLiteral("位置　：　　　左右　："), QRect(8, 114, 170, 22), kLabelAlign, horizontalShiftCombo_);
  verticalShiftCombo_ = AddList("JyougeCB", shifts, s_.PrintOffsetYIndex, QRect(344, 114, 80, 22));
  AddLabel(this, QStringLiteral("上下　："), QRect(276, 114, 64, 22), kLabelAlign, verticalShiftCombo_);

  previewButton_ = new QPushButton(QStringLiteral("プレビュー"), this);
  previewButton_->setObjectName(QStringLiteral("PreviewB"));
  previewButton_->setToolTip(QStringLiteral("カラーの面を３Ｄの面に重ねて表示します（印刷はしません）"));
  previewButton_->setGeometry(437, 43, 110, 28);
  connect(previewButton_, &QPushButton::clicked, this, &ColourPrintDialog::ShowPreview);
  // Row by row: プレビュー stands at the end of the 墨訳 row.
  setTabOrder(fontSizeCombo_, previewButton_);
  setTabOrder(previewButton_, scaleWholeSpin_);

  printerBlock_ = new PrinterBlock(printer, dialogs, this);
  printerBlock_->TakeCopiesInto(jobRow_.copiesSpin);
  printerBlock_->move(9, 156);
  LoadControls();
}

QComboBox* ColourPrintDialog::AddList(const char* name, const QStringList& items, int& setting, const QRect& at) {
  auto* box = new QComboBox(this);
  box->setObjectName(QString::fromLatin1(name));
  // Editable, so that a value can be typed as users of earlier versions do;
  // only a listed text counts.
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setCompleter(nullptr);
  box->addItems(items);
  box->setGeometry(at);
  connect(box, &QComboBox::editTextChanged, this,
          [this, box, &setting](const QString& text) { ListTextChanged(box, setting, text); });
  return box;
}

void ColourPrintDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  LoadControls();
  printerBlock_->FillPrinterInfo();
}

void ColourPrintDialog::LoadControls() {
  // The settings may come from a hand-edited file: show the nearest item,
  // but leave the stored value alone until the user chooses.
  const auto select = [](QComboBox* box, int index) {
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(Clamp(index, 0, box->count() - 1));
  };
  select(horizontalShiftCombo_, s_.PrintOffsetXIndex);
  select(verticalShiftCombo_, s_.PrintOffsetYIndex);
  select(inkDisplayCombo_, s_.PrintInkDisplay);
  select(fontSizeCombo_, s_.PrintFontSizeIndex);
  {
    const QSignalBlocker quietWhole(scaleWholeSpin_), quietFraction(scaleFractionSpin_);
    scaleWholeSpin_->setValue(s_.PrintScaleWhole);
    scaleFractionSpin_->setValue(s_.PrintScaleFraction);
  }
  scalePercentBox_->setText(ScalePercentText(scaleWholeSpin_->value(), scaleFractionSpin_->value()));
}

void ColourPrintDialog::ListTextChanged(QComboBox* box, int& setting, const QString& text) {
  const int index = box->findText(text, Qt::MatchExactly);
  if (index >= 0) {
    setting = index;
    return;
  }
  const QSignalBlocker quiet(box);
  const int stored = Clamp(setting, 0, box->count() - 1);
  box->setCurrentIndex(stored);
  box->setEditText(box->itemText(stored));
}

void ColourPrintDialog::ScaleChanged() {
  s_.PrintScaleWhole = scaleWholeSpin_->value();
  s_.PrintScaleFraction = scaleFractionSpin_->value();
  scalePercentBox_->setText(ScalePercentText(s_.PrintScaleWhole, s_.PrintScaleFraction));
}

void ColourPrintDialog::ShowPreview() {
  const int dpi = printerBlock_->PrinterDpi();
  const QImage page = DrawOverlayPicture(d_, s_, dpi, printerBlock_->PagePixels(), whiteRim_ && whiteRim_());
  PagePreviewDialog preview(page, QStringLiteral("プレビュー（カラー印刷を３Ｄ印刷に重ねて）"),
                            CornerOffsetsText(BoardCornerOffsets(d_, s_, dpi)), this);
  preview.exec();
}

void ColourPrintDialog::Print() {
  const bool whiteRim = whiteRim_ && whiteRim_();
  const bool printed = printerBlock_->PrintJob(
      jobRow_.copiesSpin->value(), printerBlock_->JobTitle(ColourPrintKind()),
      [this, whiteRim](Canvas& c) { DrawPrintPage(c, d_, s_, PrintKind::kColour, printerBlock_->PrinterDpi(), whiteRim); });
  if (printed) accept();
}

}  // namespace kelmo
