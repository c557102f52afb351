#include "platform/printer_holder.h"

namespace kelmo {

PrinterHolder::PrinterHolder() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

PrinterHolder::~PrinterHolder() = default;

}  // namespace kelmo
