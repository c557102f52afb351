// The main window: the sheet in its scroll box, the mode buttons, 表示,
// トップ and the main menu. Mouse editing and the file commands are its
// handlers; drawing lives in draw/.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/form_set.h"
#include "app/settings_session.h"
#include "platform/settings_location.h"
#include "draw/sheet_drawing.h"
#include "io/file_snapshot.h"
#include "model/diagram.h"
#include "model/editing_session.h"
#include "model/settings.h"
#include "ui/editor_link.h"
#include "ui/form_placement.h"

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QButtonGroup;

namespace kelmo {

class Dialogs;
class EditHistory;
class SheetView;
enum class CursorMove;

class MainWindow : public QMainWindow, public EditorLink {
  Q_OBJECT
 public:
  // Reads the settings files while it is built and writes one at close
  // (none for an empty set), keeps the colours in range and draws the sheet.
  MainWindow(Diagram& diagram, Settings& settings, Dialogs& dialogs,
             const SettingsFiles& settingsFiles, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Takes the other windows; they live as long as the main window.
  void AttachForms(FormSet forms);
  FormSet& Forms() { return forms_; }
  // The editor's state around the diagram: mode, write position, file, changes.
  EditingSession& Session() { return session_; }
  const Diagram& Document() const { return d_; }
  EditHistory& History() { return *history_; }

  // Every change of the diagram goes through here: edit runs one function of
  // model/ and becomes one undo step named text (see EditHistory::Record).
  bool RecordEdit(const QString& text, const std::function<void()>& edit, int mergeId = -1) override;
  // The keyboard's point cursor: a move within the layout (false when it
  // leaves the sheet), and a mouse button pressed at its intersection.
  bool MovePointCursor(CursorMove move);
  void ClickAtPointCursor(Qt::MouseButton button);
  // What a click on the answer palette's mark does.
  void ChooseAnswerMark(int mark);
  // The keys back on the sheet (from a palette or the braille window), or
  // on to the open palette or braille window (F6).
  void FocusSheet() override;
  bool FocusToolWindow();

  // Full redraw of both pictures, the visible one in the look of target.
  void DrawDiagram(SheetTarget target = SheetTarget::Screen);
  void NewDiagram(int kind);
  void PictureMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
  void PictureMouseMove(Qt::KeyboardModifiers shift, int X, int Y);

  // File commands. Each returns true when it did what it was asked.
  bool OpenChosenFile();
  bool OpenPath(const std::string& path);  // the bytes of the name; the save question first
  bool SaveAs();
  bool Save();
  bool SaveJpeg();
  // main_window_sgf.cpp: the diagram as SGF, through the same writer as kelmo export.
  bool SaveSgf();
  // The save question when Changed: true to go on, false when the user
  // cancelled (Esc, closing the box) or the save was cancelled or failed.
  bool ConfirmDiscard();

  // What the other windows ask of the editor.
  void Redraw() override { DrawDiagram(); }
  void ClearModeButton(ModeChoice button) override;
  int DisplayChoice() const override;
  void ChooseDisplay(int index) override;
  bool WhiteRim() const override { return whiteRim_; }
  void SetWhiteRim(bool on) override { whiteRim_ = on; }
  void ShowPendingCells(int firstPlace, const unsigned char* cells, int count) override;
  KeepClear AreasToKeepClear() const override;

  const QImage& SheetPicture() const { return sheetPicture_; }
  const QImage& SheetWithoutCursor() const { return sheetWithoutCursor_; }

  // Grows the window, within the screen's free area, until the scroll box
  // shows a sheet of the given size whole.
  void FitSheetOnScreen(const QSize& sheet);

 signals:
  // The close was allowed: the program ends.
  void closed();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  // The controls, in the order of the layout. Other code reaches them through
  // what the window offers; tests find them by their object names.
  QLabel* topMarginLabel_ = nullptr;
  QSpinBox* topMarginSpin_ = nullptr;  // the box with its up-down arrows
  QLineEdit* fileNameBox_ = nullptr;
  QScrollArea* sheetScroll_ = nullptr;
  SheetView* sheetView_ = nullptr;
  QRadioButton* blackStoneRadio_ = nullptr;
  QRadioButton* whiteStoneRadio_ = nullptr;
  QRadioButton* starRadio_ = nullptr;
  QRadioButton* numberedStoneRadio_ = nullptr;
  QRadioButton* brailleRadio_ = nullptr;
  QLabel* displayLabel_ = nullptr;
  QComboBox* displayCombo_ = nullptr;
  QRadioButton* answerMarkRadio_ = nullptr;
  QMenu* newDiagramMenu_ = nullptr;
  QMenu* twoFiveLinesMenu_ = nullptr;
  QAction* openAction_ = nullptr;
  QMenu* recentFilesMenu_ = nullptr;
  QAction* newDiagramKeyAction_ = nullptr;  // Ctrl+N: opens 新規作成
  QMenu* saveMenu_ = nullptr;
  QAction* saveAsAction_ = nullptr;
  QAction* saveAction_ = nullptr;
  QMenu* savePdfMenu_ = nullptr;
  QAction* saveTactilePdfAction_ = nullptr;
  QAction* saveSwellPdfAction_ = nullptr;
  QAction* saveColourPdfAction_ = nullptr;
  QAction* saveBothPdfsAction_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;
  QMenu* printMenu_ = nullptr;
  QAction* tactilePrintAction_ = nullptr;
  QAction* colourPrintAction_ = nullptr;
  QAction* registrationAction_ = nullptr;
  QAction* optionsAction_ = nullptr;
  QAction* helpAction_ = nullptr;
  QAction* quitAction_ = nullptr;

  // main_window_desktop.cpp: the title, 最近使ったファイル and Ctrl+N.
  void BuildDesktopHabits();
  void FillRecentFilesMenu();
  // A diagram opened or saved goes first in 最近使ったファイル.
  void RememberFile(const std::string& path);
  void KeepRecentFiles();
  // One the list names: opened, or, when it is gone, dropped with a word.
  bool OpenRecentFile(const std::string& path);
  // "NAME.kel[*] — 碁盤を描く…" with the window's changed mark.
  void ShowTitle();
  // Runs paint on the sheet at one pixel a unit and on its sharp picture, each
  // with its own twin without the cursor and its own braille cursor.
  void PaintOnEachSheet(
      const std::function<void(Canvas&, const QImage& withoutCursor, const QImage& cellCursor)>& paint);
  void BuildControls();
  void BuildMenu();
  // main_window_editing.cpp: undo, the keyboard, names for screen readers.
  void BuildEditMenu();
  void SetUpKeyboard();
  // main_window_keys.cpp: a key on the sheet, true when it was for the
  // sheet; Tab and Shift+Tab between the two boards, false when the focus
  // leaves the sheet.
  bool SheetKeyPress(const QKeyEvent& e);
  bool SheetTab(bool next);
  void StartEditing();
  void StepApplied();
  void StepThroughHistory(bool undo);
  void UpdateChanged();
  void ShowPointCursor();
  void SyncModeButton();
  void LayOutColumns();
  void StoneModeChosen();
  void BrailleModeChosen();
  void AnswerModeChosen();
  void DisplayChanged(int index);
  void TopMarginChanged(int value);
  void EnableDocumentMenus();
  // Braille mode with the write position active: the cursor follows the mouse.
  bool BrailleCursorShown() const;
  bool OpenFileReplacing(const std::string& path);
  // One problem of an SGF file, chosen from the list of its problems with
  // the import's options, as a diagram with no file of its own yet.
  bool OpenSgfReplacing(const std::string& path);
  // What every open does once the diagram and its file name are in place:
  // the controls, the picture, the whole sheet in view and a history of its own.
  void ShowOpenedDiagram();
  // With expected: written only if the file still holds it at the rename;
  // otherwise false with *changedMeanwhile set and nothing shown.
  bool WriteDiagramTo(const std::string& path, const FileSnapshot* expected = nullptr,
                      bool* changedMeanwhile = nullptr);
  void WriteSettingsFile();
  void ShowFileName();
  // After a new or opened diagram: the window fits its sheet and editing
  // starts (StartEditing: a history of its own, the keys on the sheet).
  void ShowSheetWhole();

  Diagram& d_;
  EditingSession session_;
  Settings& s_;
  Dialogs& dialogs_;
  SettingsSession settings_;
  // Where the list of recent files is kept ("": it lasts the run).
  QString recentFilesList_;
  // The sheet at one pixel a unit: what is exported, and what the screen
  // shows at a pixel ratio of 1.
  QImage sheetPicture_;
  QImage sheetWithoutCursor_;
  QImage cellCursorImage_;
  // The same three at the screen's pixel ratio when it is not 1 (else none),
  // drawn by the same painter at 875·r pixels.
  struct SharpSheet {
    QImage picture, withoutCursor, cellCursor;
  } sharp_;
  QButtonGroup* modeGroup_ = nullptr;
  // The diagram came from 新規作成 (or none yet): the title says 新規.
  bool newDiagram_ = true;
  std::vector<std::string> recentFiles_;
  // What FileName held when last opened or saved here; nothing while the
  // diagram has no file of its own (a new diagram).
  std::optional<FileSnapshot> ownFile_;
  std::unique_ptr<EditHistory> history_;
  int sheetLeft_ = 70;  // where the file name box and the scroll box begin
  bool whiteRim_ = false;
  // Fitted once more when the window manager's frame is known.
  bool fittedToFrame_ = false;
  // Whether sheetWithoutCursor_ holds the last redraw (it is drawn only for the cursor).
  bool twinCurrent_ = false;
  // Last, so the other windows go before anything they may ask for.
  FormSet forms_;
};

}  // namespace kelmo
