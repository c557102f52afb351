// ＰＤＦファイルで保存: the tactile page, the swell-paper page, the colour page
// or the tactile and the colour page as PDF files,
// each the page the print dialog would print now: the printer's paper,
// orientation and resolution, the strengths, the colour print's scale,
// shift and display. The pages are drawn and written by the functions
// kelmo print uses (draw/print_page.h).
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "model/diagram.h"
#include "model/settings.h"

class QWidget;

namespace kelmo {

class Dialogs;
class PrinterHolder;

enum class PdfChoice { Tactile, Swell, Colour, Both };

class PrintPdfExport {
 public:
  // whiteRim answers the options' 白石に黒い周を付ける when a page is drawn.
  PrintPdfExport(const Diagram& d, const Settings& s, PrinterHolder& printer, Dialogs& dialogs,
                 std::function<bool()> whiteRim);

  // Asks for the file (proposed after diagramPath, the bytes of its name)
  // and writes the chosen page there; both pages go to NAME-3d.pdf and
  // NAME-color.pdf beside the chosen NAME. An existing file is replaced only
  // after the user agrees. Either every file is written or, with the reason
  // shown, none is replaced. True when written.
  bool Save(QWidget* parent, PdfChoice choice, const std::string& diagramPath);

 private:
  const Diagram& d_;
  const Settings& s_;
  PrinterHolder& printer_;
  Dialogs& dialogs_;
  std::function<bool()> whiteRim_;
};

}  // namespace kelmo
