// The windows created at start-up after the main window, in creation order.
// The main window reaches them through this set; a window that does not
// exist (nullptr) keeps its menu item disabled.
#pragma once

class TPrint3DForm;
class TColorForm;
class TTenjiForm;
class TColorSetteiForm;
class THelpForm;
class TNumberForm;
class TJakusiForm;

namespace kelmo {
class RegistrationDialog;
class PrintPdfExport;
}

namespace kelmo {

struct FormSet {
  TPrint3DForm* print3d = nullptr;
  TColorForm* colorPrint = nullptr;
  TTenjiForm* tenji = nullptr;
  TColorSetteiForm* options = nullptr;
  THelpForm* help = nullptr;
  TNumberForm* number = nullptr;
  TJakusiForm* jakusi = nullptr;
  RegistrationDialog* registration = nullptr;
  PrintPdfExport* pdfExport = nullptr;  // ＰＤＦファイルで保存, no window of its own
};

}  // namespace kelmo
