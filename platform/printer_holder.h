// The one printer of the process: both print dialogs and every job use it,
// so a change made in the printer dialog holds everywhere.
#pragma once

#include <QPrinter>
#include <memory>

namespace kelmo {

class PrinterHolder {
 public:
  PrinterHolder();
  ~PrinterHolder();
  // Made on first use: setting up the printer reads the print system, which
  // the editor's start need not wait for.
  QPrinter& Printer();

  // True when a job has somewhere to go: an installed printer, or a PDF
  // file chosen in the printer dialog.
  bool HasDestination() const;

  // After a printer was chosen: a job on it prints at a resolution the
  // printer has, as Qt or else the queue itself names it (JobResolution). A
  // PDF file takes any resolution, though Qt names 72 as its only one, so it
  // keeps what it has.
  void TakePrinterResolution();

 private:
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace kelmo
