#include "platform/printer_holder.h"

#include <QPrintEngine>
#include <QPrinterInfo>
#include "platform/document_creator.h"
#include "platform/queue_resolution.h"

namespace kelmo {

PrinterHolder::PrinterHolder() = default;

QPrinter& PrinterHolder::Printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setCreator(DocumentCreator());
    TakePrinterResolution();
  }
  return *printer_;
}

PrinterHolder::~PrinterHolder() = default;

bool PrinterHolder::HasDestination() const {
  if (printer_ && printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty())
    return true;
  return !QPrinterInfo::availablePrinters().isEmpty();
}

void PrinterHolder::TakePrinterResolution() {
  QPrinter& p = Printer();
  if (p.outputFormat() != QPrinter::NativeFormat) return;
  // Where Qt's printer dialog keeps the PPD choices made in プロパティ for the
  // job (its key for CUPS options, the same since Qt 5).
  constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
  const int chosen = ChosenResolution(p.printEngine()->property(kCupsOptions).toStringList());
  p.setResolution(JobResolution(p.resolution(), p.supportedResolutions(), ReadQueueResolution(p.printerName()), chosen));
}

}  // namespace kelmo
