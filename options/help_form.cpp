#include "options/help_form.h"

#include <QFont>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

#include "options/form_placement.h"
#include "options/help_text.h"

THelpForm::THelpForm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HelpForm"));
  setWindowTitle(QStringLiteral("　このソフトの使い方"));
  QFont tahoma(QStringLiteral("Tahoma"));
  tahoma.setPixelSize(11);
  setFont(tahoma);

  ManualText = new QTextBrowser(this);
  ManualText->setObjectName(QStringLiteral("ManualText"));
  ManualText->setOpenLinks(false);
  ManualText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ManualText->setHtml(kelmo::ManualHtml());
  // Open at the top, not wherever the text's layout left the caret.
  ManualText->moveCursor(QTextCursor::Start);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(7, 8, 10, 8);
  layout->addWidget(ManualText);
  resize(639, 449);
  kelmo::CentreOnDesktop(*this);
}
