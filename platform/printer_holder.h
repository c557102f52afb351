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
  QPrinter& Printer() { return *printer_; }

 private:
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace kelmo
