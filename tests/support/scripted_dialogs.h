// Dialogs answered from a script written by the test in advance. Every
// message shown is recorded; a dialog that the script did not expect fails
// the test.
#pragma once

#include <QStringList>
#include <deque>
#include <functional>

#include "platform/dialogs.h"

namespace kelmo {

class ScriptedDialogs : public Dialogs {
 public:
  // Queue answers, in the order the program will ask.
  void AnswerMessage(Reply r) { replies_.push_back(r); }
  void ChooseFile(const QString& path) { files_.push_back(path); }  // "" = cancel
  void PickColor(std::optional<QColor> c) { colors_.push_back(c); }
  void ConfirmPrinter(std::function<bool(QPrinter&)> step) { printerSteps_.push_back(std::move(step)); }
  void PickProblem(std::optional<ProblemChoice> choice) { picks_.push_back(choice); }  // nothing = cancel
  void PickItem(std::optional<int> index) {
    picks_.push_back(index ? std::optional<ProblemChoice>(ProblemChoice{*index}) : std::nullopt);
  }

  Reply Message(QWidget* parent, MessageKind kind, const QString& text) override;
  QString OpenFileName(QWidget* parent, const QString& title, const QString& filter) override;
  QString SaveFileName(QWidget* parent, const QString& title, const QString& filter,
                       const QString& proposed) override;
  std::optional<QColor> ChooseColor(QWidget* parent) override;
  bool SetupPrinter(QWidget* parent, QPrinter& printer) override;
  std::optional<ProblemChoice> ChooseProblem(QWidget* parent, const QString& title, const QString& prompt,
                                             const QStringList& items, const std::vector<bool>& fitOffered) override;

  QStringList messages;   // texts of the message boxes shown
  QStringList titles;     // titles of the file dialogs shown
  QStringList filters;    // their filters
  QStringList proposals;  // the file each save dialog opened with
  QStringList choiceItems;  // the items of the last list offered
  std::vector<bool> fitOffered;  // and where 九路に切り取る was offered
  bool Exhausted() const { return replies_.empty() && files_.empty() && colors_.empty() && printerSteps_.empty() &&
                                  picks_.empty(); }

 private:
  std::deque<Reply> replies_;
  std::deque<QString> files_;
  std::deque<std::optional<QColor>> colors_;
  std::deque<std::function<bool(QPrinter&)>> printerSteps_;
  std::deque<std::optional<ProblemChoice>> picks_;
};

}  // namespace kelmo
