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

}  // namespace kelmo

class BrailleWritingWindow : public QWidget {
  Q_OBJECT
 public:
  // dictionaryDir: the MeCab dictionary 漢字かな reads with.
  BrailleWritingWindow(kelmo::EditorLink& editor, kelmo::Diagram& diagram, kelmo::EditingSession& session,
                       kelmo::Settings& settings, kelmo::Dialogs& dialogs,
                       std::string dictionaryDir = kelmo::kDefaultDictionaryDir);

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

  // Controls, named as in the layout.
  QComboBox* TenjiKakikomiModeCB = nullptr;
  QComboBox* SumiHyoujiCB = nullptr;
  kelmo::RomajiLineEdit* TenjiNyuuryokuM = nullptr;
  QLineEdit* SixKeyBox = nullptr;
  QTimer* RomajiTimer = nullptr;
  QLabel* UnwritableLine = nullptr;  // names what the text holds that braille cannot write
  std::unique_ptr<kelmo::KanjiKanaInput> KanjiKana;  // KanjiKanaM and YomiM

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void BuildControls(std::string dictionaryDir);
  void FormShow();
  void FormClose();
  void TenjiKakikomiModeCBChange();
  void SumiHyoujiCBChange(int index);
  void TenjiNyuuryokuMChange();
  void TenjiNyuuryokuMKeyDown(const QKeyEvent& e);
  void TenjiNyuuryokuMKeyUp(const QKeyEvent& e);
  void RomajiTimerTick();

  // Writes the pending cells (and, for Space, a blank cell after them) at the
  // write position. False when the text did not fit the converter: then
  // nothing is written and the text stays for the user to shorten.
  bool WritePendingCells(bool trailingBlank = false);
  void DrawPendingCell(int i);

  void ApplyInputMethod();
  void ConvertTextBox();
  void ConvertReading();
  // text into the pending cells; droppedBefore: what an earlier step left out.
  void ConvertText(const QString& text, const std::string& droppedBefore);
  void ShowUnwritable(const std::string& list);
  QLineEdit* CurrentBox() const;
  void ClearCurrentBox();
  void DiscardInput();
  void StopRomajiWait();

  kelmo::EditorLink& editor_;
  kelmo::Diagram& d_;
  kelmo::EditingSession& session_;  // the editor's
  kelmo::Settings& s_;
  kelmo::Dialogs& dialogs_;

  bool SixKeyMode = false;  // the six-key method is chosen
  int RomajiTicks = 0;
  kelmo::PendingBuffer pending_;  // PendingCells, PendingCount
  kelmo::Chord chord_;
};
