#include "scripted_dialogs.h"

#include <gtest/gtest.h>

namespace kelmo {

Reply ScriptedDialogs::Message(QWidget*, MessageKind kind, const QString& text) {
  messages << text;
  if (replies_.empty()) {
    ADD_FAILURE() << "unexpected message box: " << text.toStdString();
    return kind == MessageKind::Warning ? Reply::Ok : Reply::Cancel;
  }
  Reply r = replies_.front();
  replies_.pop_front();
  return r;
}

QString ScriptedDialogs::OpenFileName(QWidget*, const QString& title, const QString& filter) {
  titles << title;
  filters << filter;
  if (files_.empty()) {
    ADD_FAILURE() << "unexpected open dialog: " << title.toStdString();
    return QString();
  }
  QString f = files_.front();
  files_.pop_front();
  return f;
}

QString ScriptedDialogs::SaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                      const QString& proposed) {
  proposals << proposed;
  return OpenFileName(parent, title, filter);
}

std::optional<QColor> ScriptedDialogs::ChooseColor(QWidget*) {
  if (colors_.empty()) {
    ADD_FAILURE() << "unexpected colour dialog";
    return std::nullopt;
  }
  auto c = colors_.front();
  colors_.pop_front();
  return c;
}

bool ScriptedDialogs::SetupPrinter(QWidget*, QPrinter& printer) {
  if (printerSteps_.empty()) {
    ADD_FAILURE() << "unexpected printer dialog";
    return false;
  }
  auto step = printerSteps_.front();
  printerSteps_.pop_front();
  return step(printer);
}

std::optional<ProblemChoice> ScriptedDialogs::ChooseProblem(QWidget*, const QString& title, const QString&,
                                                            const QStringList& items,
                                                            const std::vector<bool>& offered) {
  titles << title;
  choiceItems = items;
  fitOffered = offered;
  if (picks_.empty()) {
    ADD_FAILURE() << "unexpected list to choose from: " << title.toStdString();
    return std::nullopt;
  }
  auto pick = picks_.front();
  picks_.pop_front();
  return pick;
}

}  // namespace kelmo
