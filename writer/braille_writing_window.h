// The braille writing window: typed romaji, direct text or six-key chords
// become cells written to the right of the write position.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>

#include "braille/chords.h"
#include "braille/convert.h"
#include "model/diagram.h"
#include "model/editing_session.h"
#include "model/settings.h"
#include "writer/kanji_kana_input.h"

class QComboBox;
class QLabel;
class QTimer;

namespace kelmo {

class Dialogs;
class EditorLink;

// A one-line box that composes romaji itself, for desktops where no Japanese
// input method is switched on: the letters typed show underlined, already as
// half-width katakana, and Enter confirms them into the text. Text that an
// input method commits is taken as it comes.
class RomajiLineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

  // Takes a key for the composition: printable ASCII, and Enter or Backspace
  // while there is a composition. False when the key is not for it.
  bool ComposeKey(const QKeyEvent& e);
  // What the composition shows, empty when there is none.
  QString Composition() const { return shown_; }
  // Empties the text and drops the composition.
  void Empty();

 protected:
  void inputMethodEvent(QInputMethodEvent* e) override;

 private:
  void Confirm();
  void ShowComposition();

  std::string typed_;  // ASCII typed since the last confirmation
  QString shown_;
};

class BrailleWritingWindow : public QWidget {
  Q_OBJECT
 public:
  // dictionaryDir: the MeCab dictionary 漢字かな reads with.
  BrailleWritingWindow(EditorLink& editor, Diagram& diagram, EditingSession& session,
                       Settings& settings, Dialogs& dialogs,
                       std::string dictionaryDir = kDefaultDictionaryDir);

  // After a board click in braille mode: shows the window, focuses the box of
  // the current input method, empties both boxes and drops what was not
  // written.
  void ShowForWriting();
  // F6 from the sheet: the keys back in the box of the input method, with
  // what it holds.
  void TakeKeys();
  // The main window's 表示 changed: shows the same choice here, without
  // handing it back.
  void SetDisplayIndex(int index);

  int PendingCount() const { return pending_.PendingCount; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QComboBox* inputMethodCombo_ = nullptr;
  QComboBox* inkDisplayCombo_ = nullptr;
  RomajiLineEdit* brailleInputBox_ = nullptr;
  QLineEdit* sixKeyBox_ = nullptr;
  QTimer* romajiTimer_ = nullptr;
  QLabel* unwritableLine_ = nullptr;  // names what the text holds that braille cannot write
  std::unique_ptr<KanjiKanaInput> kanjiKana_;  // KanjiKanaM and YomiM

  void BuildControls(std::string dictionaryDir);
  // Shown: nothing left of an earlier writing, the keys in the current box.
  void StartFresh();
  // Closed: braille mode ends and its button is cleared.
  void LeaveBrailleMode();
  void InputMethodChanged();
  void InkDisplayChanged(int index);
  void InputTextEdited();
  void InputKeyDown(const QKeyEvent& e);
  void InputKeyUp(const QKeyEvent& e);
  void RomajiTimerTick();

  // Writes the pending cells (and, for Space, a blank cell after them) at the
  // write position. False when the text did not fit the converter: then
  // nothing is written and the text stays for the user to shorten.
  bool WritePendingCells(bool trailingBlank = false);
  // The red preview of count pending cells from the first-th on.
  void ShowPendingCells(int first, int count);

  void ApplyInputMethod();
  // The height of the current method's form, and of the status line while it shows.
  void FitHeight();
  void ConvertTextBox();
  void ConvertReading();
  // text into the pending cells; droppedBefore: what an earlier step left out.
  void ConvertText(const QString& text, const std::string& droppedBefore);
  void ShowUnwritable(const std::string& list);
  QLineEdit* CurrentBox() const;
  void ClearCurrentBox();
  void DiscardInput();
  void StopRomajiWait();

  EditorLink& editor_;
  Diagram& d_;
  EditingSession& session_;  // the editor's
  Settings& s_;
  Dialogs& dialogs_;

  bool sixKeyMode_ = false;  // the six-key method is chosen
  int romajiTicks_ = 0;
  PendingBuffer pending_;  // PendingCells, PendingCount
  Chord chord_;
};

}  // namespace kelmo
