#include "platform/printer_holder.h"

#include <QPrinterInfo>

namespace kelmo {

PrinterHolder::PrinterHolder() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  printer_->setCreator(DocumentCreator());
}

PrinterHolder::~PrinterHolder() = default;

bool PrinterHolder::HasDestination() const {
  if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty())
    return true;
  return !QPrinterInfo::availablePrinters().isEmpty();
}

}  // namespace kelmo
