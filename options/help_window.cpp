#include "options/help_window.h"

#include <QFont>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextEdit>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "options/help_text.h"
#include "platform/fonts.h"
#include "ui/form_placement.h"

namespace kelmo {

namespace {

void WriteManual(QTextDocument& doc) {
  QTextCursor cursor(&doc);
  bool first = true;
  for (const ManualLine& line : kManual) {
    QTextBlockFormat block;
    QTextCharFormat chars;
    block.setHeadingLevel(line.heading);
    if (line.heading > 0) {
      block.setTopMargin(line.heading == 3 ? 14 : 6);
      chars.setFontWeight(QFont::Bold);
      if (line.heading == 3) chars.setProperty(QTextFormat::FontSizeAdjustment, 1);
    }
    block.setBottomMargin(3);
    if (first) {
      cursor.setBlockFormat(block);
      first = false;
    } else {
      cursor.insertBlock(block);
    }
    cursor.insertText(QString::fromUtf16(line.text), chars);
  }
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HelpForm"));
  setWindowTitle(QStringLiteral("このソフトの使い方"));
  setFont(ControlFont());

  // A read-only QTextEdit, not a QTextBrowser: Qt tells a screen reader a
  // browser is a label, which it does not read by the caret.
  manualText_ = new QTextEdit(this);
  manualText_->setReadOnly(true);
  manualText_->setObjectName(QStringLiteral("ManualText"));
  manualText_->setAccessibleName(QStringLiteral("このソフトの使い方"));
  manualText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A caret the arrows move, so a screen reader reads line by line.
  manualText_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  WriteManual(*manualText_->document());
  // Open at the top, not where writing the text left the caret.
  manualText_->moveCursor(QTextCursor::Start);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(7, 8, 10, 8);
  layout->addWidget(manualText_);
  closeButton_ = new QPushButton(QStringLiteral("閉じる"), this);
  closeButton_->setObjectName(QStringLiteral("CloseButton"));
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
  layout->addWidget(closeButton_, 0, Qt::AlignRight);
  resize(639, 449);
  CentreOnDesktop(*this);
}

}  // namespace kelmo
