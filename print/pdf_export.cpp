#include "print/pdf_export.h"

#include <sys/stat.h>

#include <QFile>
#include <QPrinter>
#include <vector>

#include "draw/print_page.h"
#include "io/file_access.h"
#include "io/kel_file.h"
#include "platform/dialogs.h"
#include "platform/printer_holder.h"

namespace kelmo {

namespace {

struct PdfTarget {
  bool tactile;
  std::string path;
};

// The files a choice writes, NAME being the chosen file without its
// extension.
std::vector<PdfTarget> TargetsOf(PdfChoice choice, const std::string& chosen) {
  switch (choice) {
    case PdfChoice::Tactile:
      return {{true, WithExtension(chosen, ".pdf")}};
    case PdfChoice::Colour:
      return {{false, WithExtension(chosen, ".pdf")}};
    case PdfChoice::Both:
      break;
  }
  const std::string name = WithExtension(chosen, "");
  return {{true, name + "-3d.pdf"}, {false, name + "-color.pdf"}};
}

// What the dialog opens with: the diagram's name with the ending its page
// would get.
std::string Proposal(PdfChoice choice, const std::string& diagramPath) {
  if (diagramPath.empty()) return std::string();
  const std::string name = WithExtension(diagramPath, "");
  switch (choice) {
    case PdfChoice::Tactile: return name + "-3d.pdf";
    case PdfChoice::Colour: return name + "-color.pdf";
    case PdfChoice::Both: break;
  }
  return name + ".pdf";
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

QString Shown(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

QString SaveFailed(const std::string& path, const QString& reason) {
  return QStringLiteral("ＰＤＦファイルを保存できませんでした。\n%1\n%2").arg(Shown(path), reason);
}

QString SystemText(int error) { return QString::fromLocal8Bit(SystemReason(error).c_str()); }

}  // namespace

PrintPdfExport::PrintPdfExport(const Diagram& d, const Settings& s, PrinterHolder& printer, Dialogs& dialogs,
                               std::function<bool()> whiteRim)
    : d_(d), s_(s), printer_(printer), dialogs_(dialogs), whiteRim_(std::move(whiteRim)) {}

bool PrintPdfExport::Save(QWidget* parent, PdfChoice choice, const std::string& diagramPath) {
  std::vector<PdfTarget> targets;
  for (;;) {
    const QString chosen = dialogs_.SaveFileName(
        parent,
        choice == PdfChoice::Both ? QStringLiteral("ＰＤＦファイルで保存（名前-3d.pdf と 名前-color.pdf）")
                                  : QStringLiteral("ＰＤＦファイルで保存"),
        QStringLiteral("ＰＤＦファイル (*.pdf *.PDF)"), Shown(Proposal(choice, diagramPath)));
    if (chosen.isEmpty()) return false;
    targets = TargetsOf(choice, QFile::encodeName(chosen).toStdString());
    bool anyExists = false;
    for (const PdfTarget& t : targets) anyExists = anyExists || Exists(t.path);
    if (!anyExists) break;
    const Reply r = dialogs_.Message(parent, MessageKind::QuestionYesNoCancel, SameNameQuestion());
    if (r == Reply::Yes) break;
    if (r != Reply::No) return false;
  }

  // The paper and resolution the print dialogs show; the page corner is the
  // origin, as on a PDF printed from them.
  QPrinter& printer = printer_.Printer();
  const int dpi = printer.resolution();
  const QPageLayout layout =
      FullPage(printer.pageLayout().pageSize(), printer.pageLayout().orientation() == QPageLayout::Landscape);
  const bool whiteRim = whiteRim_ && whiteRim_();
  // No file is replaced before every page is drawn and written aside; then
  // they are put in place together.
  AtomicFileBatch batch;
  for (const PdfTarget& t : targets) {
    std::string pdf;
    if (!PrintPdf(layout, dpi, 1, [&](Canvas& c) { DrawPrintPage(c, d_, s_, t.tactile, dpi, whiteRim); },
                  QString(), pdf)) {
      dialogs_.Message(parent, MessageKind::Warning, SaveFailed(t.path, QStringLiteral("ページを描けませんでした。")));
      return false;
    }
    int error = 0;
    if (!batch.Add(t.path, pdf, &error)) {
      dialogs_.Message(parent, MessageKind::Warning, SaveFailed(t.path, SystemText(error)));
      return false;
    }
  }
  const std::vector<int> results = batch.Commit();
  for (size_t k = 0; k < results.size(); ++k) {
    if (results[k] != 0) {
      dialogs_.Message(parent, MessageKind::Warning, SaveFailed(targets[k].path, SystemText(results[k])));
      return false;
    }
  }
  return true;
}

}  // namespace kelmo
