/*
 * Lets the user set six print strengths, choose a machine, and then print the page or save a
 * solid. Clicks, keys and screen readers all change a strength by one path: StrengthBar calls back
 * into StrengthBarMouseDown, which writes PrintStrength, and DrawStrengthBars then redraws the
 * bars from the settings. A bar therefore holds just a picture and the level last shown, while the
 * settings hold the truth. Print and ShowPreview read the machine buttons at the moment they run,
 * and take resolution and paper from the PrinterBlock.
 */
#include "print/tactile_print_dialog.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "draw/preview_pictures.h"
#include "draw/print_page.h"
#include "draw/tactile_page.h"
#include "platform/canvas.h"
#include "platform/document_creator.h"
#include "print/page_preview_dialog.h"
#include "print/relief_export.h"

namespace {
// The rows of 方式 and of the 3D printer's choices, between the bars and
// the job row.
constexpr int kMachineRows = 110;
// Ten cells of 32 pixels and one more pixel, so that the closing line at x = 320 still falls
// inside the picture.
constexpr int kBarWidth = 321;
constexpr int kBarHeight = 17;
constexpr int kBarCell = 32;
constexpr int kBarLeft = 76;
constexpr int kBarTop = 50;
// Leaves 5 pixels between bars. The sixth bar starts at 50 + 5 * 22 = 160 and ends at 177, just
// above the 方式 group at 184.
constexpr int kBarStep = 22;

// In PrintStrength order, like kStrengthBarNames: one index ties together label, bar and setting,
// so a change of order has to be made in all of them.
constexpr const char16_t* kBarLabels[6] = {u"点字", u"黒石", u"白石", u"星", u"番号", u"碁盤の目"};

// A bar as a screen reader sees it: a slider whose value is the level.
class StrengthBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit StrengthBarAccessible(kelmo::StrengthBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

  // Qt finds the value interface through this cast. The static_cast matters: with two base
  // classes, the void pointer has to point at the value interface part of the object, not at its
  // start.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return QString::number(Bar()->Level());
    return QAccessibleWidget::text(t);
  }
  QVariant currentValue() const override { return Bar()->Level(); }
  // Goes through ChooseLevel, so the setting itself changes and a value out of range is clamped.
  void setCurrentValue(const QVariant& value) override { Bar()->ChooseLevel(value.toInt()); }
  QVariant maximumValue() const override { return kelmo::StrengthBar::kLevels - 1; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  // The cast holds because the constructor accepts nothing but a StrengthBar.
  kelmo::StrengthBar* Bar() const { return static_cast<kelmo::StrengthBar*>(widget()); }
};

// Returns null for other classes, which lets Qt go on to its other factories for them.
QAccessibleInterface* StrengthBarFactory(const QString& className, QObject* object) {
  if (className != QLatin1String(kelmo::StrengthBar::staticMetaObject.className())) return nullptr;
  auto* bar = qobject_cast<kelmo::StrengthBar*>(object);
  return bar ? new StrengthBarAccessible(bar) : nullptr;
}
}  // namespace

namespace kelmo {

StrengthBar::StrengthBar(QWidget* parent, std::function<void(int, int)> mouseDown,
                         std::function<void(int)> levelChosen)
    : QWidget(parent),
      picture_(kBarWidth, kBarHeight, QImage::Format_RGB32),
      mouseDown_(std::move(mouseDown)),
      levelChosen_(std::move(levelChosen)) {
  // A static local is initialised once, so the factory is installed with the first bar and not
  // again for the others.
  static const bool installed = [] {
    QAccessible::installFactory(&StrengthBarFactory);
    return true;
  }();
  (void)installed;
  picture_.fill(Qt::white);
  // Widget and picture have the same size, so a mouse position is a picture position and needs no
  // conversion.
  setFixedSize(kBarWidth, kBarHeight);
  setFocusPolicy(Qt::StrongFocus);
}

// DrawStrengthBars calls this for all the bars after any change; the early return keeps unchanged
// bars from being announced. The level is stored before the event goes out, since a listener may
// read it back at once.
void StrengthBar::ShowLevel(int level) {
  if (level == level_) return;
  level_ = level;
  QAccessibleValueChangeEvent changed(this, level_);
  QAccessible::updateAccessibility(&changed);
}

// Does not touch level_: the callback changes the setting, and the redraw that follows brings the
// new level back through ShowLevel. Clamping makes the ends firm, so Right at level 9 asks for 10
// and gets 9.
void StrengthBar::ChooseLevel(int level) { levelChosen_(Clamp(level, 0, kLevels - 1)); }

void StrengthBar::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  update();
}

void StrengthBar::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  update();
}

// Keys the bar has no use for go on to QWidget, which leaves them unaccepted, so the dialog still
// gets Escape and Enter.
void StrengthBar::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down: ChooseLevel(level_ - 1); break;
    case Qt::Key_Right:
    case Qt::Key_Up: ChooseLevel(level_ + 1); break;
    case Qt::Key_Home: ChooseLevel(0); break;
    case Qt::Key_End: ChooseLevel(kLevels - 1); break;
    default: QWidget::keyPressEvent(e); return;
  }
}

// The focus frame is painted over the picture and not into it, so the repaint on losing the focus
// is enough to remove it.
void StrengthBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, picture_);
  if (hasFocus()) {
    // The focus shows as a frame in the highlight colour: seen on the black
    // of a full bar as on the white of an empty one.
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // A pen 2 pixels wide reaches one pixel to each side of its line; moving the rectangle in by
    // one keeps the whole frame inside the widget.
    p.drawRect(rect().adjusted(1, 1, -1, -1));
  }
}

void StrengthBar::mousePressEvent(QMouseEvent* e) {
  const QPoint at = e->position().toPoint();
  mouseDown_(at.x(), at.y());
}

TactilePrintDialog::TactilePrintDialog(const Diagram& d, Settings& s, PrinterHolder& printer,
                                       Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), d_(d), s_(s), dialogs_(dialogs) {
  setObjectName(QStringLiteral("Print3DForm"));
  setWindowTitle(QStringLiteral("３D印刷"));
  setFixedSize(438, 338 + kMachineRows);

  AddLabel(this, QStringLiteral("印刷強度 ："), QRect(8, 8, 120, 18));
  AddLabel(this, QStringLiteral("薄い　←---"), QRect(kBarLeft, 28, 120, 18));
  AddLabel(this, QStringLiteral("---→　濃い"), QRect(kBarLeft + kBarWidth - 120, 28, 120, 18),
        Qt::AlignRight | Qt::AlignVCenter);
  for (int i = 0; i < 6; ++i) {
    const int y = kBarTop + kBarStep * i;
    AddLabel(this, QString::fromUtf16(kBarLabels[i]), QRect(4, y, kBarLeft - 10, kBarHeight),
          Qt::AlignRight | Qt::AlignVCenter);
    // A click hands over its own position, a chosen level the middle of its cell: level 5 becomes
    // x = 32 * 5 + 16 = 176 and y = 8, well between the borders at 160 and 192. Both then follow
    // the same rules.
    strengthBars_[i] = new StrengthBar(
        this, [this, i](int x, int y) { StrengthBarMouseDown(i, x, y); },
        [this, i](int level) { StrengthBarMouseDown(i, kBarCell * level + kBarCell / 2, kBarHeight / 2); });
    strengthBars_[i]->setObjectName(QString::fromLatin1(kStrengthBarNames[i]));
    strengthBars_[i]->setAccessibleName(QStringLiteral("印刷強度 ") + QString::fromUtf16(kBarLabels[i]));
    strengthBars_[i]->move(kBarLeft, y);
  }

  auto* machines = new QGroupBox(QStringLiteral("方式"), this);
  machines->setObjectName(QStringLiteral("MachineGroup"));
  machines->setGeometry(8, 184, 422, 46);
  reliefPrinterButton_ = new QRadioButton(QStringLiteral("凸版プリンタ"), machines);
  reliefPrinterButton_->setObjectName(QStringLiteral("ReliefPrinterRB"));
  reliefPrinterButton_->setGeometry(10, 18, 130, 22);
  // Checked before the toggled signals are connected below; otherwise ShowMachineChoices would run
  // while the boxes and the job row it changes are still null.
  reliefPrinterButton_->setChecked(true);
  swellPaperButton_ = new QRadioButton(QStringLiteral("立体コピー"), machines);
  swellPaperButton_->setObjectName(QStringLiteral("SwellPaperRB"));
  swellPaperButton_->setGeometry(146, 18, 130, 22);
  printer3DButton_ = new QRadioButton(QStringLiteral("3Dプリンタ"), machines);
  printer3DButton_->setObjectName(QStringLiteral("Printer3DRB"));
  printer3DButton_->setGeometry(282, 18, 130, 22);
  // A change of machine toggles two buttons, the one going off and the one coming on, so the slot
  // may run twice. It sets everything from the current state, so the repeat does no harm.
  for (QRadioButton* b : {reliefPrinterButton_, swellPaperButton_, printer3DButton_})
    connect(b, &QRadioButton::toggled, this, [this] { ShowMachineChoices(); });

  const ReliefOptions defaults;
  // Range and decimals are set before the value, because setValue clamps and rounds to whatever is
  // in force at that time.
  auto millimetres = [this](const char* name, double lo, double hi, double step, double value, const QRect& at) {
    auto* box = new QDoubleSpinBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(lo, hi);
    box->setDecimals(2);
    box->setSingleStep(step);
    box->setSuffix(QStringLiteral(" mm"));
    box->setValue(value);
    box->setGeometry(at);
    return box;
  };
  baseSpin_ = millimetres("BaseMmSpin", kReliefBaseMin, kReliefBaseMax, 0.1, defaults.baseMm, QRect(64, 238, 90, 22));
  AddLabel(this, QStringLiteral("土台 ："), QRect(8, 238, 52, 22), Qt::AlignRight | Qt::AlignVCenter, baseSpin_);
  levelHeightSpin_ = millimetres("LevelMmSpin", kReliefLevelMin, kReliefLevelMax, 0.01, defaults.mmPerLevel,
                                QRect(262, 238, 90, 22));
  AddLabel(this, QStringLiteral("一段の高さ ："), QRect(160, 238, 98, 22), Qt::AlignRight | Qt::AlignVCenter,
           levelHeightSpin_);
  areaCombo_ = new QComboBox(this);
  areaCombo_->setObjectName(QStringLiteral("AreaCombo"));
  areaCombo_->addItems({QStringLiteral("碁盤と点字（縁 5 mm）"), QStringLiteral("用紙全体")});
  areaCombo_->setGeometry(64, 264, 190, 22);
  AddLabel(this, QStringLiteral("範囲 ："), QRect(8, 264, 52, 22), Qt::AlignRight | Qt::AlignVCenter, areaCombo_);

  jobRow_ = AddJobRow(this, 190 + kMachineRows, 318, [this] { Print(); });

  previewButton_ = new QPushButton(QStringLiteral("プレビュー"), this);
  previewButton_->setObjectName(QStringLiteral("PreviewB"));
  previewButton_->setGeometry(318, 214 + kMachineRows, 110, 24);
  connect(previewButton_, &QPushButton::clicked, this, &TactilePrintDialog::ShowPreview);

  printerBlock_ = new PrinterBlock(printer, dialogs, this);
  // Needs the job row to exist already, since the block is given its copies box.
  printerBlock_->TakeCopiesInto(jobRow_.copiesSpin);
  printerBlock_->move(9, 242 + kMachineRows);
  DrawStrengthBars();
  // Brings the boxes and the button text in line with the machine checked above, whose toggle had
  // no slot connected yet.
  ShowMachineChoices();
}

PrintKind TactilePrintDialog::ChosenPage() const {
  return swellPaperButton_->isChecked() ? PrintKind::kSwell : PrintKind::kTactile;
}

// The boxes are disabled and not hidden: they keep their values when another machine is chosen,
// and Tab passes over them.
void TactilePrintDialog::ShowMachineChoices() {
  const bool solid = printer3DButton_->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(baseSpin_), static_cast<QWidget*>(levelHeightSpin_),
                     static_cast<QWidget*>(areaCombo_)})
    w->setEnabled(solid);
  // A file has no copies.
  jobRow_.copiesSpin->setEnabled(!solid);
  jobRow_.printButton->setText(solid ? QStringLiteral("ファイルに保存") : QStringLiteral("印刷開始"));
}

// Index 1 is 用紙全体, the second item added in the constructor; any other index gives the content
// area. The paper still comes from the printer, even though the solid goes to a file.
ReliefOptions TactilePrintDialog::ChosenReliefOptions() const {
  ReliefOptions o;
  o.baseMm = baseSpin_->value();
  o.mmPerLevel = levelHeightSpin_->value();
  o.area = areaCombo_->currentIndex() == 1 ? ReliefArea::kPage : ReliefArea::kContent;
  const QSizeF paper = printerBlock_->PaperMillimetres();
  o.paperWidthMm = paper.width();
  o.paperHeightMm = paper.height();
  return o;
}

void TactilePrintDialog::showEvent(QShowEvent* e) {
  // Shown modally each time, so this is also the activation: the printer
  // may have been changed from the other dialog.
  QDialog::showEvent(e);
  printerBlock_->FillPrinterInfo();
  // The strengths are drawn anew too, as the settings may have changed while the dialog was
  // closed.
  DrawStrengthBars();
}

// Level 3, for example, gets black cell lines from x = 128 to 320, a grey field 128 pixels wide
// over cells 0 to 3, and white lines at 32, 64 and 96 on it. The fill comes before the white
// lines, which it would otherwise cover.
void TactilePrintDialog::DrawStrengthBars() {
  for (int i = 0; i < 6; ++i) {
    // A stored strength outside 0 to 9 is drawn as the nearest level, while the setting itself is
    // left as it is.
    const int level = Clamp(s_.PrintStrength[i], 0, 9);
    {
      // The inner block ends the canvas's life before the level is announced and the repaint
      // requested.
      Canvas c(&strengthBars_[i]->Picture());
      c.SetBrush(Qt::white);
      c.FillRect(0, 0, kBarWidth, kBarHeight);
      c.SetPen(Qt::black);
      for (int k = level + 1; k <= 10; ++k) {
        c.MoveTo(kBarCell * k, 0);
        c.LineTo(kBarCell * k, kBarHeight);
      }
      c.SetBrush(StrengthGrey(level));
      c.FillRect(0, 0, kBarCell * (level + 1), kBarHeight);
      c.SetPen(Qt::white);
      for (int k = 1; k <= level; ++k) {
        c.MoveTo(kBarCell * k, 0);
        c.LineTo(kBarCell * k, kBarHeight);
      }
    }
    strengthBars_[i]->ShowLevel(level);
    // Needed even when ShowLevel returned early, since drawing into the picture does not by itself
    // repaint the widget.
    strengthBars_[i]->update();
  }
}

// Both comparisons are strict, so a cell's left border belongs to no cell: X = 100 lies between 96
// and 128 and sets 3, while X = 96 changes nothing. Several cells can never match at once.
void TactilePrintDialog::StrengthBarMouseDown(int i, int X, int Y) {
  for (int k = 0; k <= 9; ++k)
    if (kBarCell * k < X && X < kBarCell * k + kBarCell && 0 < Y && Y < kBarHeight)
      s_.PrintStrength[i] = k;
  DrawStrengthBars();
}

// The resolution and the page size in pixels have to come from the same printer block, or the
// drawing would not fit its page.
void TactilePrintDialog::ShowPreview() {
  const int dpi = printerBlock_->PrinterDpi();
  const PrintKind page = ChosenPage();
  PagePreviewDialog preview(DrawPagePicture(d_, s_, page, dpi, printerBlock_->PagePixels()),
                            QStringLiteral("プレビュー（%1）").arg(PrintKindName(page)), QString(), this);
  preview.exec();
}

// Cancelling or failing leaves the dialog open with its choices, ready for another try; any
// message has been shown by then, so none is added here.
void TactilePrintDialog::Print() {
  if (printer3DButton_->isChecked()) {
    if (SaveReliefFile(this, dialogs_, d_, s_, ChosenReliefOptions(), printerBlock_->DiagramFile())) accept();
    return;
  }
  // Fixed once and captured by value, so the job's title and its pages are of the same kind. The
  // resolution, in contrast, is read at drawing time, as PrintJob may have let the user pick
  // another printer.
  const PrintKind page = ChosenPage();
  const bool printed =
      printerBlock_->PrintJob(jobRow_.copiesSpin->value(), printerBlock_->JobTitle(PrintKindName(page)),
                             [this, page](Canvas& c) { DrawPrintPage(c, d_, s_, page, printerBlock_->PrinterDpi()); });
  if (printed) accept();
}

}  // namespace kelmo
