#include "platform/printer_holder.h"

#include <QPrinterInfo>

#include "platform/document_creator.h"

namespace kelmo {

PrinterHolder::PrinterHolder() = default;

QPrinter& PrinterHolder::Printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setCreator(DocumentCreator());
  }
  return *printer_;
}

PrinterHolder::~PrinterHolder() = default;

bool PrinterHolder::HasDestination() const {
  if (printer_ && printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty())
    return true;
  return !QPrinterInfo::availablePrinters().isEmpty();
}

}  // namespace kelmo
