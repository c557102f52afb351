#include "print/printer_block.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPushButton>
#include <QSpinBox>

#include "draw/print_transform.h"
#include "platform/dialogs.h"
#include "platform/document_creator.h"
#include "platform/printer_holder.h"

namespace kelmo {

namespace {

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

QLineEdit* ReadOnlyField(QWidget* parent, const char* name, const QRect& at) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setReadOnly(true);
  field->setText(QString::fromLatin1(name));  // shown until the printer is read
  field->setGeometry(at);
  return field;
}

// "Ａ３", "Ａ４", "Ｂ４", "Ｂ５" or "Ａ３～Ｂ５以外". B4 and B5 are the JIS sizes
// Japanese offices mean by those names, not the ISO ones.
QString PaperText(const QPageLayout& layout) {
  switch (layout.pageSize().id()) {
    case QPageSize::A3: return QStringLiteral("Ａ３");
    case QPageSize::A4: return QStringLiteral("Ａ４");
    case QPageSize::JisB4: return QStringLiteral("Ｂ４");
    case QPageSize::JisB5: return QStringLiteral("Ｂ５");
    default: return QStringLiteral("Ａ３～Ｂ５以外");
  }
}

QString OrientationText(const QPageLayout& layout) {
  return layout.orientation() == QPageLayout::Landscape ? QStringLiteral("横")
                                                        : QStringLiteral("縦");
}

}  // namespace

QLabel* AddLabel(QWidget* parent, const QString& text, const QRect& at, Qt::Alignment align, QWidget* buddy) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(at);
  label->setAlignment(align);
  if (buddy) label->setBuddy(buddy);
  return label;
}

QSpinBox* AddSpinBox(QWidget* parent, const char* spinName, const char* editName, int minimum,
                    int maximum, const QRect& at) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(QString::fromLatin1(spinName));
  box->setRange(minimum, maximum);
  box->setGeometry(at);
  if (auto* edit = box->findChild<QLineEdit*>()) edit->setObjectName(QString::fromLatin1(editName));
  return box;
}

JobRow AddJobRow(QWidget* dialog, int y, int printButtonX, std::function<void()> print) {
  JobRow row;
  row.copiesSpin = AddSpinBox(dialog, "BusuUD", "BusuE", 1, kMaxCopies, QRect(64, y, 60, 22));
  AddLabel(dialog, QStringLiteral("部数 ："), QRect(8, y, 52, 22), kRight, row.copiesSpin);
  row.copiesSpin->setValue(1);
  // The unit in the box, so a screen reader says it with the number.
  row.copiesSpin->setSuffix(QStringLiteral(" 部"));
  row.copiesEdit = row.copiesSpin->findChild<QLineEdit*>(QStringLiteral("BusuE"));
  row.paperSizeBox = new QLineEdit(QStringLiteral("Ａ４"), dialog);
  row.paperSizeBox->setObjectName(QStringLiteral("YousiSizeE"));
  row.paperSizeBox->setReadOnly(true);
  row.paperSizeBox->setGeometry(192, y, 60, 22);
  AddLabel(dialog, QStringLiteral("用紙 ："), QRect(136, y, 52, 22), kRight, row.paperSizeBox);
  row.printButton = new QPushButton(QStringLiteral("印刷開始"), dialog);
  row.printButton->setObjectName(QStringLiteral("PrintB"));
  row.printButton->setGeometry(printButtonX, y - 3, 110, 28);
  QObject::connect(row.printButton, &QPushButton::clicked, dialog, std::move(print));
  return row;
}

QString NoPrinterMessage() {
  return QStringLiteral("プリンタが見つかりません。設定変更で印刷先を選んでください。");
}

QString PrintFailedMessage() { return QStringLiteral("印刷できませんでした。"); }

PrinterBlock::PrinterBlock(PrinterHolder& printer, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), printer_(printer), dialogs_(dialogs) {
  setObjectName(QStringLiteral("PrinterBlock"));
  setFixedSize(420, 84);
  printerNameBox_ = ReadOnlyField(this, "PrinterMeiE", QRect(100, 0, 316, 22));
  AddLabel(this, QStringLiteral("プリンタ名　："), QRect(0, 0, 96, 22), kRight, printerNameBox_);
  paperBox_ = ReadOnlyField(this, "YousiE", QRect(100, 30, 110, 22));
  AddLabel(this, QStringLiteral("用紙サイズ　："), QRect(0, 30, 96, 22), kRight, paperBox_);
  orientationBox_ = ReadOnlyField(this, "PrintMukiE", QRect(314, 30, 102, 22));
  AddLabel(this, QStringLiteral("印刷の向き　："), QRect(214, 30, 96, 22), kRight, orientationBox_);
  resolutionBox_ = ReadOnlyField(this, "DPIE", QRect(100, 60, 110, 22));
  AddLabel(this, QStringLiteral("ＤＰＩ　："), QRect(0, 60, 96, 22), kRight, resolutionBox_);
  setupButton_ = new QPushButton(QStringLiteral("設定変更"), this);
  setupButton_->setObjectName(QStringLiteral("Button1"));
  setupButton_->setToolTip(QStringLiteral("プリンタの選択、プロパティの設定をおこないます"));
  setupButton_->setGeometry(314, 58, 102, 26);
  connect(setupButton_, &QPushButton::clicked, this, &PrinterBlock::ChangePrinterSetup);
}

int PrinterBlock::PrinterDpi() {
  // Read on first need, not at start-up: setting up the printer reads the
  // print system. A job started before the block was shown still gets the
  // real resolution.
  if (printerDpi_ == 0) printerDpi_ = printer_.Printer().resolution();
  return printerDpi_;
}

QSize PrinterBlock::PagePixels() {
  return printer_.Printer().pageLayout().fullRectPixels(PrinterDpi()).size();
}

QSizeF PrinterBlock::PaperMillimetres() const {
  return printer_.Printer().pageLayout().fullRect(QPageLayout::Millimeter).size();
}

void PrinterBlock::FillPrinterInfo() {
  QPrinter& p = printer_.Printer();
  // The PDF route of the printer dialog has no printer name: the file is
  // where the pages go.
  printerNameBox_->setText(p.outputFormat() == QPrinter::PdfFormat && p.printerName().isEmpty()
                           ? p.outputFileName()
                           : p.printerName());
  const QPageLayout layout = p.pageLayout();
  paperBox_->setText(PaperText(layout));
  orientationBox_->setText(OrientationText(layout));
  printerDpi_ = p.resolution();
  resolutionBox_->setText(QString::number(printerDpi_));
}

QString PrinterBlock::JobTitle(const QString& kind) const {
  return DocumentTitle(QFile::decodeName(QByteArray::fromStdString(DiagramFile())), kind);
}

bool PrinterBlock::SetUpPrinter() {
  QPrinter& p = printer_.Printer();
  p.setCopyCount(copies_ ? copies_->value() : 1);
  const bool chosen = dialogs_.SetupPrinter(window(), p);
  if (chosen && copies_) copies_->setValue(p.copyCount());
  // 部数 is the one count: a device count would multiply it.
  p.setCopyCount(1);
  if (chosen) printer_.TakePrinterResolution();
  return chosen;
}

void PrinterBlock::ChangePrinterSetup() {
  if (SetUpPrinter()) FillPrinterInfo();
}

bool PrinterBlock::PrintJob(int copies, const QString& title,
                            const std::function<void(Canvas&)>& drawPage) {
  if (!printer_.HasDestination()) {
    dialogs_.Message(window(), MessageKind::Warning, NoPrinterMessage());
    if (!SetUpPrinter()) return false;
    FillPrinterInfo();
    if (copies_) copies = copies_->value();
  }
  QPrinter& p = printer_.Printer();
  p.setFullPage(true);
  p.setCopyCount(1);
  p.setDocName(title);
  if (!PrintCopies(p, PrinterDpi(), Clamp(copies, 1, kMaxCopies), drawPage)) {
    dialogs_.Message(window(), MessageKind::Warning, PrintFailedMessage());
    return false;
  }
  return true;
}

}  // namespace kelmo
