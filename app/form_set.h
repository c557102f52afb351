// The windows the main window opens, each built the first time it is wanted:
// the start shows the main window without waiting for the others. A test
// may hand in a window it made itself; a window that cannot be had keeps its
// menu item disabled.
#pragma once

#include <functional>
#include <memory>
#include <string>

class QAction;
class QMainWindow;

namespace kelmo {

class TactilePrintDialog;
class ColourPrintDialog;
class BrailleWritingWindow;
class OptionsDialog;
class HelpWindow;
class NumberedStonePalette;
class AnswerMarkPalette;
class EditorLink;
class RegistrationDialog;
class PrintPdfExport;

template <class Window>
class WindowOnDemand {
 public:
  using Build = std::function<std::unique_ptr<Window>()>;

  WindowOnDemand() = default;
  // A window made elsewhere, which stays its maker's (implicit: a test
  // writes set.brailleWriter = &brailleWriter).
  WindowOnDemand(Window* made) : made_(made) {}
  explicit WindowOnDemand(Build build) : build_(std::move(build)) {}

  // True when there is a window to open, built or not.
  bool Available() const { return made_ || owned_ || build_; }
  // The window if it exists already, else nullptr.
  Window* Built() const { return made_ ? made_ : owned_.get(); }
  // The window, built now if need be; nullptr when none can be had.
  Window* Get() {
    if (!Built() && build_) owned_ = build_();
    return Built();
  }

 private:
  Window* made_ = nullptr;
  std::unique_ptr<Window> owned_;
  Build build_;
};

// The main window's items that open the windows of the set.
struct FormMenu {
  QAction* tactilePrint = nullptr;
  QAction* colourPrint = nullptr;
  QAction* registration = nullptr;
  QAction* saveTactilePdf = nullptr;  // ＰＤＦファイルで保存's choices
  QAction* saveSwellPdf = nullptr;
  QAction* saveColourPdf = nullptr;
  QAction* saveBothPdfs = nullptr;
  QAction* options = nullptr;
  QAction* help = nullptr;
};

struct FormSet {
  FormSet();
  ~FormSet();  // the windows built here go with the set
  FormSet(FormSet&&) noexcept;
  FormSet& operator=(FormSet&&) noexcept;

  // Connects the menu items of the windows that can be had and enables them;
  // from then on the palettes and the braille window open beside main, off
  // what editor keeps clear, and take main's menu keys. The PDF pages are
  // named after diagramFile.
  void LinkMenu(QMainWindow& main, EditorLink& editor, const FormMenu& items,
                std::function<std::string()> diagramFile);

  // Shows or hides the palettes; a palette never built stays unbuilt when hidden.
  void ShowPalettes(bool number, bool answer);
  // The numbered-stone palette shows EditMode again, if it exists.
  void RepaintNumberPalette();
  // After a click in braille mode: the braille window, focus in the box of
  // the current input method, both boxes cleared, pending cells dropped.
  void ShowForWriting();
  // Gives the keys to the palette that is open, else to the braille window
  // if it is open; false when none is.
  bool FocusOpenToolWindow();
  // Chooses an answer mark as a click on it in the palette does; false when
  // the palette was never built.
  bool PickAnswerMark(int mark);
  // 表示 changed in the main window: the braille window shows the same.
  void MirrorDisplay(int index);
  // Hides every other window when the program ends.
  void HideAll();

  WindowOnDemand<TactilePrintDialog> tactilePrint;
  WindowOnDemand<ColourPrintDialog> colourPrint;
  WindowOnDemand<BrailleWritingWindow> brailleWriter;
  WindowOnDemand<OptionsDialog> options;
  WindowOnDemand<HelpWindow> help;
  WindowOnDemand<NumberedStonePalette> numberPalette;
  WindowOnDemand<AnswerMarkPalette> answerPalette;
  WindowOnDemand<RegistrationDialog> registration;
  WindowOnDemand<PrintPdfExport> pdfExport;  // ＰＤＦファイルで保存, no window of its own

 private:
  QMainWindow* main_ = nullptr;
  EditorLink* editor_ = nullptr;
};

}  // namespace kelmo
