#include "print/pdf_export.h"

#include <QPrinter>
#include <vector>

#include "draw/print_page.h"
#include "io/file_access.h"
#include "io/kel_file.h"
#include "platform/dialogs.h"
#include "platform/document_creator.h"
#include "platform/printer_holder.h"

namespace kelmo {

namespace {

// The pages a choice writes.
std::vector<PrintKind> PagesOf(PdfChoice choice) {
  switch (choice) {
    case PdfChoice::Tactile: return {PrintKind::kTactile};
    case PdfChoice::Swell: return {PrintKind::kSwell};
    case PdfChoice::Colour: return {PrintKind::kColour};
    case PdfChoice::Both: break;
  }
  return {PrintKind::kTactile, PrintKind::kColour};
}

// The file of each page: the chosen one, or both beside its NAME (the
// chosen file without its extension).
std::vector<std::string> TargetsOf(PdfChoice choice, const std::string& chosen) {
  if (choice != PdfChoice::Both) return {WithExtension(chosen, ".pdf")};
  const std::string name = WithExtension(chosen, "");
  return {name + "-3d.pdf", name + "-color.pdf"};
}

// What the dialog opens with: the diagram's name with the ending its page
// would get.
std::string Proposal(PdfChoice choice, const std::string& diagramPath) {
  if (diagramPath.empty()) return std::string();
  const std::string name = WithExtension(diagramPath, "");
  switch (choice) {
    case PdfChoice::Tactile: return name + "-3d.pdf";
    case PdfChoice::Swell: return name + "-swell.pdf";
    case PdfChoice::Colour: return name + "-color.pdf";
    case PdfChoice::Both: break;
  }
  return name + ".pdf";
}

QString SaveFailed(const std::string& path, const QString& reason) {
  return QStringLiteral("ＰＤＦファイルを保存できませんでした。\n%1\n%2").arg(ShownPath(path), reason);
}

QString SystemText(int error) { return QString::fromLocal8Bit(SystemReason(error).c_str()); }

}  // namespace

PrintPdfExport::PrintPdfExport(const Diagram& d, const Settings& s, PrinterHolder& printer, Dialogs& dialogs,
                               std::function<bool()> whiteRim)
    : d_(d), s_(s), printer_(printer), dialogs_(dialogs), whiteRim_(std::move(whiteRim)) {}

bool PrintPdfExport::Save(QWidget* parent, PdfChoice choice, const std::string& diagramPath) {
  const std::vector<std::string> paths = ChooseFilesToWrite(
      dialogs_, parent,
      choice == PdfChoice::Both ? QStringLiteral("ＰＤＦファイルで保存（名前-3d.pdf と 名前-color.pdf）")
                                : QStringLiteral("ＰＤＦファイルで保存"),
      QStringLiteral("ＰＤＦファイル (*.pdf *.PDF)"), ShownPath(Proposal(choice, diagramPath)),
      [choice](const std::string& chosen) { return TargetsOf(choice, chosen); });
  if (paths.empty()) return false;

  // The paper and resolution the print dialogs show; the page corner is the
  // origin, as on a PDF printed from them.
  QPrinter& printer = printer_.Printer();
  const int dpi = printer.resolution();
  const QPageLayout layout =
      FullPage(printer.pageLayout().pageSize(), printer.pageLayout().orientation() == QPageLayout::Landscape);
  const bool whiteRim = whiteRim_ && whiteRim_();
  // No file is replaced before every page is drawn and written aside; then
  // they are put in place together.
  const std::vector<PrintKind> pages = PagesOf(choice);
  AtomicFileBatch batch;
  for (size_t k = 0; k < paths.size(); ++k) {
    const PrintKind page = pages[k];
    std::string pdf;
    // Titled as a print job of the same page would be.
    const QString title = DocumentTitle(ShownPath(diagramPath), PrintKindName(page));
    if (!PrintPdf(layout, dpi, 1, [&](Canvas& c) { DrawPrintPage(c, d_, s_, page, dpi, whiteRim); }, title,
                  pdf)) {
      dialogs_.Message(parent, MessageKind::Warning, SaveFailed(paths[k], QStringLiteral("ページを描けませんでした。")));
      return false;
    }
    int error = 0;
    if (!batch.Add(paths[k], pdf, &error)) {
      dialogs_.Message(parent, MessageKind::Warning, SaveFailed(paths[k], SystemText(error)));
      return false;
    }
  }
  const std::vector<int> results = batch.Commit();
  for (size_t k = 0; k < results.size(); ++k) {
    if (results[k] != 0) {
      dialogs_.Message(parent, MessageKind::Warning, SaveFailed(paths[k], SystemText(results[k])));
      return false;
    }
  }
  return true;
}

}  // namespace kelmo
