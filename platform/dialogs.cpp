#include "platform/dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace kelmo {

Reply QtDialogs::Message(QWidget* parent, MessageKind kind, const QString& text) {
  switch (kind) {
    case MessageKind::QuestionYesNo:
      return QMessageBox::question(parent, MessageCaption(), text,
                                   QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes
                 ? Reply::Yes
                 : Reply::No;
    case MessageKind::QuestionYesNoCancel: {
      const auto b = QMessageBox::question(parent, MessageCaption(), text,
                                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      return b == QMessageBox::Yes ? Reply::Yes : (b == QMessageBox::No ? Reply::No : Reply::Cancel);
    }
    case MessageKind::Warning:
      QMessageBox::warning(parent, MessageCaption(), text);
      return Reply::Ok;
  }
  return Reply::Ok;
}

QString QtDialogs::OpenFileName(QWidget* parent, const QString& title, const QString& filter) {
  return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

QString QtDialogs::SaveFileName(QWidget* parent, const QString& title, const QString& filter) {
  // The overwrite question is the program's own, asked after the extension rule.
  return QFileDialog::getSaveFileName(parent, title, QString(), filter, nullptr,
                                      QFileDialog::DontConfirmOverwrite);
}

std::optional<QColor> QtDialogs::ChooseColor(QWidget* parent) {
  const QColor c = QColorDialog::getColor(lastColor_, parent);
  if (!c.isValid()) return std::nullopt;
  lastColor_ = c;
  return c;
}

bool QtDialogs::SetupPrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace kelmo
