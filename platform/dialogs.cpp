#include "platform/dialogs.h"

#include <sys/stat.h>

#include <QAbstractButton>
#include <QColorDialog>
#include <QFile>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

#include "platform/problem_choice_dialog.h"

namespace kelmo {

namespace {

// The buttons speak Japanese whatever translations are installed.
struct ButtonText {
  QMessageBox::StandardButton button;
  const char* text;
};
constexpr ButtonText kButtonTexts[] = {
    {QMessageBox::Yes, "はい"},
    {QMessageBox::No, "いいえ"},
    {QMessageBox::Cancel, "キャンセル"},
    {QMessageBox::Ok, "OK"},
};

struct BoxShape {
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton escape;  // also what closing the box answers
};

BoxShape ShapeOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::QuestionYesNoCancel:
      return {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
              QMessageBox::Cancel};
    case MessageKind::Warning:
      break;
  }
  return {QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok};
}

Reply ReplyOf(int button) {
  switch (button) {
    case QMessageBox::Yes:
      return Reply::Yes;
    case QMessageBox::No:
      return Reply::No;
    case QMessageBox::Ok:
      return Reply::Ok;
    default:
      return Reply::Cancel;
  }
}

}  // namespace

std::string PathBytes(const QString& shown) { return QFile::encodeName(shown).toStdString(); }

QString ShownPath(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

std::vector<std::string> ChooseFilesToWrite(
    Dialogs& dialogs, QWidget* parent, const QString& title, const QString& filter, const QString& proposed,
    const std::function<std::vector<std::string>(const std::string& chosen)>& targetsOf) {
  for (;;) {
    const QString chosen = dialogs.SaveFileName(parent, title, filter, proposed);
    if (chosen.isEmpty()) return {};
    std::vector<std::string> targets = targetsOf(PathBytes(chosen));
    bool anyExists = false;
    for (const std::string& t : targets) {
      struct stat st;
      anyExists = anyExists || ::stat(t.c_str(), &st) == 0;
    }
    if (!anyExists) return targets;
    switch (dialogs.Message(parent, MessageKind::QuestionYesNoCancel, SameNameQuestion())) {
      case Reply::Yes:
        return targets;
      case Reply::No:
        continue;
      default:
        return {};
    }
  }
}

Reply QtDialogs::Message(QWidget* parent, MessageKind kind, const QString& text) {
  const BoxShape shape = ShapeOf(kind);
  QMessageBox box(shape.icon, MessageCaption(), text, shape.buttons, parent);
  for (const ButtonText& b : kButtonTexts)
    if (QAbstractButton* button = box.button(b.button)) button->setText(QString::fromUtf8(b.text));
  box.setEscapeButton(shape.escape);
  box.setDefaultButton(kind == MessageKind::Warning ? QMessageBox::Ok : QMessageBox::Yes);
  box.exec();
  // A box closed by Esc or its close button reports the escape button.
  return ReplyOf(box.standardButton(box.clickedButton()));
}

QString QtDialogs::OpenFileName(QWidget* parent, const QString& title, const QString& filter) {
  return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

QString QtDialogs::SaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                const QString& proposed) {
  // The overwrite question is the program's own, asked after the extension rule.
  QString chosenKind;
  const QString name = QFileDialog::getSaveFileName(parent, title, proposed, filter, &chosenKind,
                                                    QFileDialog::DontConfirmOverwrite);
  return WithChosenKindsExtension(name, chosenKind);
}

QString WithChosenKindsExtension(const QString& name, const QString& kind) {
  if (name.isEmpty() || QFileInfo(name).fileName().contains(QLatin1Char('.'))) return name;
  static const QRegularExpression kFirstPattern(QStringLiteral("\\(\\*(\\.[^ )*]+)"));
  const QRegularExpressionMatch m = kFirstPattern.match(kind);
  return m.hasMatch() ? name + m.captured(1) : name;
}

std::optional<QColor> QtDialogs::ChooseColor(QWidget* parent) {
  const QColor c = QColorDialog::getColor(lastColor_, parent);
  if (!c.isValid()) return std::nullopt;
  lastColor_ = c;
  return c;
}

namespace {

// Qt's print dialog made a dialog for choosing the printer and its
// properties, titled so and with its accept button reading as choosing.
class PrinterSetupDialog : public QPrintDialog {
 public:
  PrinterSetupDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {
    setWindowTitle(PrinterSetupTitle());
    // The job always prints whole pages: no ranges, no selection. Printing
    // to a PDF file stays, for a desk without a printer.
    setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The dialog chooses; 印刷開始 prints.
    if (auto* buttons = findChild<QDialogButtonBox*>())
      if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(PrinterSetupAccept());
  }

  void setVisible(bool visible) override {
    QPrintDialog::setVisible(visible);
    // Qt shows its page-range box again each time, greyed out: there is
    // nothing to choose in it.
    if (visible)
      if (auto* ranges = findChild<QWidget*>(QStringLiteral("gbPrintRange"))) ranges->hide();
  }
};

}  // namespace

bool QtDialogs::SetupPrinter(QWidget* parent, QPrinter& printer) {
  PrinterSetupDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

std::optional<ProblemChoice> QtDialogs::ChooseProblem(QWidget* parent, const QString& title, const QString& prompt,
                                                      const QStringList& items, const std::vector<bool>& fitOffered) {
  if (items.isEmpty()) return std::nullopt;
  ProblemChoiceDialog dialog(title, prompt, items, fitOffered, parent);
  if (dialog.exec() != QDialog::Accepted || dialog.Chosen().index < 0) return std::nullopt;
  return dialog.Chosen();
}

}  // namespace kelmo
