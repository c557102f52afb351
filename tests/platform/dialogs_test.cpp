// The Qt side of the dialogs seam, driven like a user would: the message
// boxes' buttons and what Esc and closing them answer, and the save dialog's
// starting place.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QMessageBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/dialogs.h"
#include "platform/problem_choice_dialog.h"

namespace kelmo {
namespace {

// Runs act on the first modal dialog of type T once it is up.
template <typename T>
void WhenShown(std::function<void(T&)> act) {
  // A modal dialog holds up the call that opens it, so the action has to be arranged beforehand
  // and is run by the dialog's own event loop. The timer looks every 10 ms at the active modal
  // widget; with none there, or one of another type, the cast gives null and the timer goes on.
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (auto* box = qobject_cast<T*>(QApplication::activeModalWidget())) {
      // Stopped before act runs, because act may process events and must not be started a second
      // time. The timer is still delivering its signal at this point, so it is deleted later and
      // not at once.
      timer->stop();
      timer->deleteLater();
      act(*box);
    }
  });
  timer->start();
}

QStringList ButtonTexts(QMessageBox& box) {
  QStringList texts;
  // Asks for the buttons in a fixed order, because their order on the screen depends on the
  // platform. button() returns null for one the box does not have, and that one is left out.
  for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok})
    if (QAbstractButton* button = box.button(b)) texts << button->text();
  return texts;
}

TEST(QtMessageBoxes, ButtonsAndWhatEscAndClosingAnswer) {
  // Esc and the close box are separate acts because they reach the box in different ways; on the
  // three-button question both must answer Cancel and not No.
  enum class Act { Esc, Close, ClickYes, ClickNo };
  struct Case {
    const char* what;
    MessageKind kind;
    Act act;
    Reply reply;
    QStringList buttons;
  } cases[] = {
      {"Esc on the three-button question", MessageKind::QuestionYesNoCancel, Act::Esc, Reply::Cancel,
       {"はい", "いいえ", "キャンセル"}},
      {"closing the three-button question", MessageKind::QuestionYesNoCancel, Act::Close, Reply::Cancel,
       {"はい", "いいえ", "キャンセル"}},
      {"はい on the three-button question", MessageKind::QuestionYesNoCancel, Act::ClickYes, Reply::Yes,
       {"はい", "いいえ", "キャンセル"}},
      {"いいえ on the three-button question", MessageKind::QuestionYesNoCancel, Act::ClickNo, Reply::No,
       {"はい", "いいえ", "キャンセル"}},
      {"Esc on a warning", MessageKind::Warning, Act::Esc, Reply::Ok, {"OK"}},
  };
  QtDialogs dialogs;
  for (const Case& c : cases) {
    QString caption;
    QStringList buttons;
    // Set up before Message is called, and run during that call. It writes to caption and buttons
    // of this round, which are therefore compared after the call has returned.
    WhenShown<QMessageBox>([&](QMessageBox& box) {
      caption = box.windowTitle();
      buttons = ButtonTexts(box);
      switch (c.act) {
        case Act::Esc:
          QTest::keyClick(&box, Qt::Key_Escape);
          break;
        case Act::Close:
          box.close();
          break;
        case Act::ClickYes:
          box.button(QMessageBox::Yes)->click();
          break;
        case Act::ClickNo:
          box.button(QMessageBox::No)->click();
          break;
      }
    });
    EXPECT_EQ(dialogs.Message(nullptr, c.kind, QStringLiteral("質問")), c.reply) << c.what;
    EXPECT_EQ(caption, QStringLiteral("確認")) << c.what;
    EXPECT_EQ(buttons, c.buttons) << c.what;
  }
}

TEST(QtFileDialogs, SaveDialogOpensAtTheProposedFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // No such file is created: the dialog has to propose the name and start in its folder all the
  // same.
  const QString proposed = dir.filePath(QStringLiteral("newKelmo.kel"));
  QString folder, name;
  WhenShown<QFileDialog>([&](QFileDialog& dialog) {
    folder = dialog.directory().absolutePath();
    name = dialog.selectedFiles().value(0);
    // Rejecting is what Cancel does, and SaveFileName must answer it with an empty name.
    dialog.reject();
  });
  QtDialogs dialogs;
  EXPECT_TRUE(dialogs.SaveFileName(nullptr, QStringLiteral("保存"), QStringLiteral("ＫＥＬファイル (*.kel)"),
                                   proposed)
                  .isEmpty());
  // The name is checked on its own because a dialog could start in the right folder and still drop
  // the proposed file.
  EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
  EXPECT_EQ(name, proposed);
}

// A name typed without an extension takes the one of the kind chosen in the
// list; a name with one, and a kind without one, stay as they are.
TEST(QtSaveDialog, ANameWithoutExtensionTakesTheChosenKinds) {
  const QString stl = QStringLiteral("ＳＴＬファイル (*.stl *.STL)"), threeMf = QStringLiteral("３ＭＦファイル (*.3mf *.3MF)");
  // The extension is that of the kind's first pattern, so "*.3mf *.3MF" gives .3mf in lower case.
  // The dot in the folder d.x does not count as an extension, solid.STL keeps its own even with
  // the other kind chosen, and an empty name stays empty instead of turning into a bare extension.
  const struct {
    const char* name;
    QString kind;
    const char* expected;
  } cases[] = {
      {"/d/solid", threeMf, "/d/solid.3mf"},     {"/d/solid", stl, "/d/solid.stl"},
      {"/d/solid.STL", threeMf, "/d/solid.STL"}, {"/d.x/solid", threeMf, "/d.x/solid.3mf"},
      {"/d/solid", QStringLiteral("すべてのファイル (*)"), "/d/solid"}, {"", threeMf, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WithChosenKindsExtension(QString::fromUtf8(c.name), c.kind), QString::fromUtf8(c.expected)) << c.name;

  // Through Qt's own dialog: the second kind chosen, a bare name typed.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  WhenShown<QFileDialog>([&](QFileDialog& dialog) {
    // The second kind is chosen on purpose: a dialog that went by the first one in the list would
    // end in .stl.
    dialog.selectNameFilter(threeMf);
    dialog.selectFile(QStringLiteral("solid"));
    // accept() is protected in QFileDialog, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(&dialog, "accept");
  });
  QtDialogs dialogs;
  // The proposed x.stl supplies the folder. The typed name replaces the rest, and its extension
  // comes from the chosen kind and not from the proposal.
  EXPECT_EQ(dialogs.SaveFileName(nullptr, QStringLiteral("保存"), stl + QStringLiteral(";;") + threeMf,
                                 dir.filePath(QStringLiteral("x.stl"))),
            dir.filePath(QStringLiteral("solid.3mf")));
}

// The problem chooser from the keyboard alone: the list has the focus,
// arrows move, Enter takes the item, Esc and closing take nothing; OK and
// キャンセル as buttons; the prompt names the list. Tab reaches the options:
// 解答を番号で, 手数, and 九路に切り取る only on a problem offered it.
TEST(QtProblemChooser, KeyboardButtonsAndOptions) {
  enum class Act { DownEnter, EndEnter, Esc, Close, ClickOk, ClickCancel, AnswerAndMoves, FitOnLast, FitNotOffered };
  // The defaults describe a dialog whose options were left alone, so a case names just what it
  // changes. chosen counts from 0 and is empty when the dialog has to give no answer.
  struct Case {
    const char* what;
    Act act;
    std::optional<int> chosen;
    bool answer = false;
    int atMove = 0;
    bool fit = false;
  } cases[] = {
      {"Down, Enter", Act::DownEnter, 1},
      {"End, Enter", Act::EndEnter, 2},
      {"Esc", Act::Esc, std::nullopt},
      {"closing it", Act::Close, std::nullopt},
      {"OK", Act::ClickOk, 0},
      {"キャンセル", Act::ClickCancel, std::nullopt},
      {"Tab, Space, Tab, 12", Act::AnswerAndMoves, 0, true, 12},
      {"End, then 九路に切り取る", Act::FitOnLast, 2, false, 0, true},
      {"九路に切り取る ticked, then a problem that fits", Act::FitNotOffered, 1},
  };
  const QStringList items = {QStringLiteral("問題 1　五路盤"), QStringLiteral("問題 2　七路盤"),
                             QStringLiteral("問題 3　九路盤に収まりません（石が 11×3 路に広がっています）")};
  // One flag for each item, in the same order: the third problem alone is offered 九路に切り取る, so the
  // check box depends on the selected row.
  const std::vector<bool> fitOffered = {false, false, true};
  QtDialogs dialogs;
  for (const Case& c : cases) {
    QString title, listName, buddyOf, atMoveName;
    QStringList buttons;
    bool listFocused = false;
    WhenShown<ProblemChoiceDialog>([&](ProblemChoiceDialog& dialog) {
      title = dialog.windowTitle();
      auto* list = dialog.findChild<QListWidget*>(QStringLiteral("ChoiceList"));
      auto* fit = dialog.findChild<QCheckBox*>(QStringLiteral("FitCB"));
      auto* atMove = dialog.findChild<QSpinBox*>(QStringLiteral("AtMoveSB"));
      ASSERT_NE(list, nullptr);
      ASSERT_NE(fit, nullptr);
      ASSERT_NE(atMove, nullptr);
      listName = list->accessibleName();
      atMoveName = atMove->accessibleName();
      listFocused = dialog.focusWidget() == list;  // where the keys go once the window is active
      // The buddy is the widget a label stands for, so this shows that the prompt belongs to the
      // list and not merely sits near it.
      if (auto* label = dialog.findChild<QLabel*>(QStringLiteral("ChoicePrompt")); label && label->buddy())
        buddyOf = label->buddy()->objectName();
      for (QPushButton* b : dialog.findChildren<QPushButton*>()) buttons << b->text();
      auto click = [&](const QString& text) {
        for (QPushButton* b : dialog.findChildren<QPushButton*>())
          if (b->text() == text) b->click();
      };
      switch (c.act) {
        case Act::DownEnter:
          // The list opens on the first item: one step down chooses index 1, End chooses 2, and OK
          // without any move chooses 0.
          QTest::keyClick(list, Qt::Key_Down);
          QTest::keyClick(list, Qt::Key_Return);
          break;
        case Act::EndEnter:
          QTest::keyClick(list, Qt::Key_End);
          QTest::keyClick(list, Qt::Key_Return);
          break;
        case Act::Esc:
          QTest::keyClick(list, Qt::Key_Escape);
          break;
        case Act::Close:
          dialog.close();
          break;
        case Act::ClickOk:
        case Act::ClickCancel:
          click(c.act == Act::ClickOk ? QStringLiteral("OK") : QStringLiteral("キャンセル"));
          break;
        case Act::AnswerAndMoves: {
          EXPECT_FALSE(fit->isEnabled()) << "the first problem fits";
          QTest::keyClick(list, Qt::Key_Tab);
          // The dialog's own focusWidget() is asked, not the application's, so the order of the
          // Tab key can be checked even while the window is not active.
          QWidget* answer = dialog.focusWidget();
          EXPECT_EQ(answer ? answer->objectName() : QString(), QStringLiteral("AnswerCB"));
          QTest::keyClick(answer, Qt::Key_Space);
          QTest::keyClick(answer, Qt::Key_Tab);
          EXPECT_EQ(dialog.focusWidget(), atMove);
          // The number already in the box has to be selected, or the typed 12 would be added to
          // it.
          atMove->selectAll();
          QTest::keyClicks(atMove, QStringLiteral("12"));
          click(QStringLiteral("OK"));
          break;
        }
        case Act::FitOnLast:
        case Act::FitNotOffered:
          // End goes to the third problem, where the box can be ticked. In the second of these
          // cases Up then returns to index 1, which is not offered the option, and the tick made
          // before must not reach the result.
          QTest::keyClick(list, Qt::Key_End);
          EXPECT_TRUE(fit->isEnabled());
          fit->setChecked(true);
          if (c.act == Act::FitNotOffered) QTest::keyClick(list, Qt::Key_Up);
          click(QStringLiteral("OK"));
          break;
      }
    });
    const std::optional<ProblemChoice> got =
        dialogs.ChooseProblem(nullptr, QStringLiteral("選ぶ"), QStringLiteral("開く問題"), items, fitOffered);
    // Whether there is an answer is compared first, and the fields are read just when both sides
    // have one, so a wrong cancel shows up as a failure and not as an access to an empty optional.
    EXPECT_EQ(got.has_value(), c.chosen.has_value()) << c.what;
    if (got && c.chosen) {
      EXPECT_EQ(got->index, *c.chosen) << c.what;
      EXPECT_EQ(got->answer, c.answer) << c.what;
      EXPECT_EQ(got->atMove, c.atMove) << c.what;
      EXPECT_EQ(got->fit, c.fit) << c.what;
    }
    EXPECT_EQ(title, QStringLiteral("選ぶ")) << c.what;
    EXPECT_EQ(listName, QStringLiteral("開く問題")) << c.what;
    EXPECT_EQ(atMoveName, QStringLiteral("手数")) << c.what;
    EXPECT_EQ(buddyOf, QStringLiteral("ChoiceList")) << c.what;
    EXPECT_TRUE(listFocused) << c.what;
    // Sorted because findChildren gives the buttons in the order of the object tree, which says
    // nothing about the dialog's behaviour. OK comes before キャンセル by character code.
    buttons.sort();
    EXPECT_EQ(buttons.join('|').toStdString(), "OK|キャンセル") << c.what;
  }
}

}  // namespace
}  // namespace kelmo
