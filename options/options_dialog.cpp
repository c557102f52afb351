#include "options/options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <iterator>
#include <optional>
#include <string>

#include "ui/editor_link.h"
#include "ui/form_placement.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "ui/editor_link.h"
#include "ui/form_placement.h"

namespace kelmo {

namespace {

struct RowSpec {
  const char* name;  // object-name stem of the row's controls
  const char16_t* label;
  Rgb ColorScheme::*part;
};

constexpr RowSpec kRows[6] = {
    {"Black", u"黒石 ：", &ColorScheme::Black}, {"White", u"白石 ：", &ColorScheme::White},
    {"Board", u"碁盤 ：", &ColorScheme::Board}, {"Line", u"線 ：", &ColorScheme::Line},
    {"Star", u"星 ：", &ColorScheme::Star},     {"Number", u"番号 ：", &ColorScheme::Number},
};

struct FontSizeItem {
  const char16_t* text;
  int points;
};

constexpr FontSizeItem kFontSizes[] = {
    {u"　８", 8},  {u"　９", 9},  {u"１０", 10}, {u"１１", 11}, {u"１２", 12}, {u"１３", 13},
    {u"１４", 14}, {u"１５", 15}, {u"１６", 16}, {u"１８", 18}, {u"１９", 19}, {u"２０", 20},
};
constexpr int kFontSizeTen = 2;  // what an empty choice falls back to

constexpr int kRowTop = 90;
constexpr int kRowStep = 30;

QString Utf16(const char16_t* s) { return QString::fromUtf16(s); }

QLabel* Caption(QWidget* parent, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->move(x, y);
  label->adjustSize();
  return label;
}

template <class Control>
Control* Named(Control* c, const QString& name, const QRect& place) {
  c->setObjectName(name);
  c->setGeometry(place);
  return c;
}

}  // namespace

OptionsDialog::OptionsDialog(EditorLink& editor, Settings& s, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), editor_(editor), s_(s), dialogs_(dialogs) {
  setObjectName(QStringLiteral("ColorSetteiForm"));
  setWindowTitle(QStringLiteral("オプション設定"));
  setFont(ControlFont());
  setFixedSize(424, 496);
  BuildControls();

  // The boxes clamp a hand-edited component into 0..255; the row change
  // stores the clamped value and fills the swatch, also for a row whose
  // boxes kept their initial 0.
  for (int row = 0; row < 6; ++row) {
    SetRow(row, s_.Colors.*(kRows[row].part));
    ColourRowChanged(row);
  }

  int selected = -1;
  for (int i = 0; i < static_cast<int>(std::size(kFontSizes)); ++i)
    if (kFontSizes[i].points == s_.InkFontSize) selected = i;
  inkFontSizeCombo_->setCurrentIndex(selected);
  connect(inkFontSizeCombo_, qOverload<int>(&QComboBox::currentIndexChanged), this, &OptionsDialog::InkFontSizeChanged);
  CentreOnDesktop(*this);
}

void OptionsDialog::BuildControls() {
  Caption(this, QStringLiteral("白石の周"), 12, 8);
  whiteRimCheck_ = Named(new QCheckBox(QStringLiteral("白石に黒い周を付ける"), this),
                     QStringLiteral("SiroWakuCB"), QRect(24, 26, 220, 20));
  // The editor keeps the choice: the sheet and the colour print read it at
  // every drawing, also before this dialog is ever opened.
  whiteRimCheck_->setChecked(editor_.WhiteRim());
  connect(whiteRimCheck_, &QCheckBox::toggled, this, [this](bool on) { editor_.SetWhiteRim(on); });

  Caption(this, QStringLiteral("配色"), 12, 56);
  const QString headers[3] = {QStringLiteral("赤"), QStringLiteral("緑"), QStringLiteral("青")};
  const QString channels[3] = {QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("B")};
  for (int k = 0; k < 3; ++k) Caption(this, headers[k], 100 + 56 * k, 72);
  for (int row = 0; row < 6; ++row) {
    const int y = kRowTop + kRowStep * row;
    const QString stem = QString::fromLatin1(kRows[row].name);
    Caption(this, Utf16(kRows[row].label), 24, y + 4);
    // The row's part without the colon, for the names a screen reader says.
    const QString part = Utf16(kRows[row].label).section(QLatin1Char(' '), 0, 0);
    ColorRow& r = rows_[row];
    for (int k = 0; k < 3; ++k) {
      QSpinBox* box = Named(new QSpinBox(this), stem + channels[k] + QStringLiteral("E"),
                            QRect(80 + 56 * k, y, 50, 22));
      box->setRange(0, 255);
      box->setAccessibleName(part + QLatin1Char(' ') + headers[k]);
      r.boxes[k] = box;
      connect(box, qOverload<int>(&QSpinBox::valueChanged), this, [this, row] { ColourRowChanged(row); });
    }
    r.swatch = Named(new QWidget(this), stem + QStringLiteral("I"), QRect(252, y, 22, 22));
    r.swatch->setAutoFillBackground(true);
    auto* choose = Named(new QPushButton(QStringLiteral("選択"), this), stem + QStringLiteral("ChooseB"),
                         QRect(282, y, 44, 22));
    choose->setAccessibleName(part + QStringLiteral("の色を選択"));
    connect(choose, &QPushButton::clicked, this, [this, row] { ChooseColour(row); });
    auto* defaults = Named(new QPushButton(QStringLiteral("ﾃﾞﾌｫﾙﾄに戻す"), this),
                           stem + QStringLiteral("DefaultB"), QRect(330, y, 86, 22));
    defaults->setAccessibleName(part + QStringLiteral("の色をデフォルトに戻す"));
    connect(defaults, &QPushButton::clicked, this, [this, row] { RestoreDefaultColour(row); });
  }

  Caption(this, QStringLiteral("６点点字入力のキー配置"), 12, 276);
  const QString digits = QStringLiteral("１２３４５６");
  for (int d = 0; d < 6; ++d) {
    Caption(this, digits.mid(d, 1), 31 + 40 * d, 294);
    QLineEdit* box = Named(new QLineEdit(this), QStringLiteral("TN6%1E").arg(d + 1),
                           QRect(24 + 40 * d, 310, 26, 22));
    box->setMaxLength(1);
    box->setAccessibleName(QStringLiteral("%1の点のキー").arg(digits.at(d)));
    box->setAlignment(Qt::AlignCenter);
    keyBoxes_[d] = box;
  }
  Caption(this, QStringLiteral("（半角小文字 a ～ z のみ）"), 24, 340);

  QLabel* fontSize = Caption(this, QStringLiteral("墨訳のフォントサイズ"), 12, 370);
  inkFontSizeCombo_ = Named(new QComboBox(this), QStringLiteral("SFSCB"), QRect(24, 388, 70, 22));
  fontSize->setBuddy(inkFontSizeCombo_);
  for (const FontSizeItem& item : kFontSizes) inkFontSizeCombo_->addItem(Utf16(item.text));

  Caption(this, QStringLiteral("文字の太さ"), 12, 420);
  boldCheck_ = Named(new QCheckBox(QStringLiteral("太字"), this), QStringLiteral("BoldCB"),
                 QRect(24, 436, 120, 20));

  applyButton_ =
      Named(new QPushButton(QStringLiteral("適用"), this), QStringLiteral("Button4"), QRect(220, 462, 90, 26));
  connect(applyButton_, &QPushButton::clicked, this, &OptionsDialog::ApplyOptions);
  closeButton_ =
      Named(new QPushButton(QStringLiteral("閉じる"), this), QStringLiteral("Button5"), QRect(320, 462, 90, 26));
  connect(closeButton_, &QPushButton::clicked, this, [this] {
    ApplyOptions();
    hide();
  });
}

bool OptionsDialog::WhiteRimChecked() const { return whiteRimCheck_->isChecked(); }

bool OptionsDialog::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) ReloadKeysAndBold();
  return QWidget::event(e);
}

void OptionsDialog::showEvent(QShowEvent* e) {
  // A window manager may show the dialog without activating it; the boxes
  // must not show stale keys even then.
  ReloadKeysAndBold();
  QWidget::showEvent(e);
}

// Keys and 太字 come back from the settings whenever the dialog is entered,
// so what was typed but not applied is dropped.
void OptionsDialog::ReloadKeysAndBold() {
  for (int d = 0; d < 6; ++d) {
    const std::string& key = s_.DotKeys[d];
    keyBoxes_[d]->setText(QString::fromLatin1(key.data(), static_cast<int>(key.size())));
  }
  boldCheck_->setChecked(s_.InkBold == 1);
}

Rgb OptionsDialog::RowColor(int row) const {
  const ColorRow& r = rows_[row];
  return Rgb{r.boxes[0]->value(), r.boxes[1]->value(), r.boxes[2]->value()};
}

void OptionsDialog::SetRow(int row, Rgb c) {
  rows_[row].boxes[0]->setValue(c.r);
  rows_[row].boxes[1]->setValue(c.g);
  rows_[row].boxes[2]->setValue(c.b);
}

// The colour is in effect at once; the sheet shows it at its next redraw.
void OptionsDialog::ColourRowChanged(int row) {
  const Rgb c = RowColor(row);
  s_.Colors.*(kRows[row].part) = c;
  QPalette p = rows_[row].swatch->palette();
  p.setColor(QPalette::Window, ToQColor(c));
  rows_[row].swatch->setPalette(p);
}

void OptionsDialog::ChooseColour(int row) {
  if (const std::optional<QColor> c = dialogs_.ChooseColor(this))
    SetRow(row, Rgb{c->red(), c->green(), c->blue()});
}

void OptionsDialog::RestoreDefaultColour(int row) { SetRow(row, ColorScheme{}.*(kRows[row].part)); }

void OptionsDialog::InkFontSizeChanged(int index) {
  if (index < 0) {
    inkFontSizeCombo_->setCurrentIndex(kFontSizeTen);  // comes back here with that item
    return;
  }
  s_.InkFontSize = kFontSizes[index].points;
}

void OptionsDialog::ApplyOptions() {
  for (int d = 0; d < 6; ++d) {
    const QString text = keyBoxes_[d]->text();
    // Nothing is checked: any character is kept by its low byte.
    s_.DotKeys[d] = text.isEmpty() ? std::string()
                                   : std::string(1, static_cast<char>(text.at(0).unicode() & 0xFF));
  }
  RebuildDotKeysUpper(s_);
  for (int row = 0; row < 6; ++row) s_.Colors.*(kRows[row].part) = RowColor(row);
  s_.InkBold = boldCheck_->isChecked() ? 1 : 0;
  editor_.Redraw();
}

}  // namespace kelmo
