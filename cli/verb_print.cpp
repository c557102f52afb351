// kelmo print tactile|colour FILE.kel OUT.png|OUT.pdf [--dpi N] [--paper A4|A3|B4|B5]
//   [--landscape] [--copies N] [--settings FILE]   (colour also [--display dots|kana|letters])
// The page a print job sends to a printer of that resolution and paper: as
// PNG the first page, one picture pixel per printer pixel; as PDF every copy.
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <QString>
#include <cctype>
#include <cstdio>
#include <functional>

#include "cli/cli_common.h"
#include "cli/verbs.h"
#include "draw/colour_page.h"
#include "draw/picture_export.h"
#include "draw/tactile_page.h"
#include "platform/document_creator.h"

namespace kelmo::cli {

namespace {

constexpr const char* kUsage =
    "usage: kelmo print tactile|colour FILE.kel OUT.png|OUT.pdf [--dpi N] [--paper A4|A3|B4|B5]"
    " [--landscape] [--copies N] [--settings FILE] [--display dots|kana|letters (colour only)]\n";

constexpr struct {
  const char* name;
  QPageSize::PageSizeId id;
} kPapers[] = {{"A4", QPageSize::A4}, {"A3", QPageSize::A3}, {"B4", QPageSize::JisB4},
               {"B5", QPageSize::JisB5}};

int Usage(const std::string& why) {
  if (!why.empty()) std::fprintf(stderr, "kelmo print: %s\n", why.c_str());
  std::fputs(kUsage, stderr);
  return 2;
}

std::string LowerTail(const std::string& s, size_t n) {
  std::string tail = s.size() >= n ? s.substr(s.size() - n) : std::string();
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail;
}

// A decimal number in [lo, hi], nothing else.
bool ParseBounded(const std::string& text, int lo, int hi, int& out) {
  if (text.empty() || text.size() > 6) return false;
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v < lo || v > hi) return false;
  out = v;
  return true;
}

bool WritePng(const QPageLayout& layout, int dpi, const std::function<void(Canvas&)>& drawPage,
              const QString& path) {
  QImage page(layout.fullRectPixels(dpi).size(), QImage::Format_RGB32);
  if (page.isNull()) return false;
  page.fill(Qt::white);
  const int dotsPerMeter = static_cast<int>(dpi / 0.0254 + 0.5);
  page.setDotsPerMeterX(dotsPerMeter);
  page.setDotsPerMeterY(dotsPerMeter);
  {
    Canvas c(&page, dpi);
    drawPage(c);
  }
  return SavePicture(page, path.toStdString(), "PNG");
}

bool WritePdf(const QPageLayout& layout, int dpi, int copies,
              const std::function<void(Canvas&)>& drawPage, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  bool printed = false;
  {
    QPdfWriter writer(&file);
    writer.setCreator(DocumentCreator());
    writer.setResolution(dpi);
    // No margins: the page corner is the origin the offsets count from.
    writer.setPageLayout(layout);
    printed = PrintCopies(writer, dpi, copies, drawPage);
  }
  if (!printed) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace

int RunPrint(int argc, char** argv) {
  const ParsedArgs args = ParseArgs(argc, argv, {"--landscape"},
                                    {"--dpi", "--paper", "--copies", "--settings", "--display"});
  if (!args.error.empty()) return Usage(args.error);
  if (args.positional.size() != 3) return Usage("");
  const std::string& kind = args.positional[0];
  const bool tactile = kind == "tactile";
  if (!tactile && kind != "colour") return Usage("the page is tactile or colour");
  const std::string& out = args.positional[2];
  const bool png = LowerTail(out, 4) == ".png";
  if (!png && LowerTail(out, 4) != ".pdf") return Usage("the output is a .png or a .pdf file");

  int dpi = 150, copies = 1;
  if (args.Has("--dpi") && !ParseBounded(args.Value("--dpi"), 10, 2400, dpi))
    return Usage("--dpi takes 10 to 2400");
  if (args.Has("--copies") && !ParseBounded(args.Value("--copies"), 1, kMaxCopies, copies))
    return Usage("--copies takes 1 to " + std::to_string(kMaxCopies));
  QPageSize::PageSizeId paper = QPageSize::A4;
  if (args.Has("--paper")) {
    const std::string name = args.Value("--paper");
    bool known = false;
    for (const auto& p : kPapers)
      if (name == p.name) {
        paper = p.id;
        known = true;
      }
    if (!known) return Usage("--paper takes A4, A3, B4 or B5");
  }
  int display = -1;
  if (args.Has("--display")) {
    if (tactile) return Usage("--display is for the colour page");
    display = DisplayFromName(args.Value("--display"));
    if (display < 0) return Usage("--display takes dots, kana or letters");
  }

  Settings settings;
  Diagram diagram;
  if (!LoadSettings(args, settings) || !LoadDiagram(args.positional[1], diagram)) return 1;
  if (display >= 0) settings.PrintInkDisplay = display;

  auto app = StartDrawing();
  const std::function<void(Canvas&)> drawPage = [&](Canvas& c) {
    if (tactile)
      DrawTactilePage(c, diagram, settings, TactileTransform(dpi));
    else  // without a rim: the editor's option starts cleared on every run
      DrawColourPage(c, diagram, settings, ColourTransform(dpi, settings), false);
  };
  const QPageLayout layout(QPageSize(paper),
                           args.Has("--landscape") ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(0, 0, 0, 0));
  const QString path = QString::fromStdString(out);
  const bool written = png ? WritePng(layout, dpi, drawPage, path)
                           : WritePdf(layout, dpi, copies, drawPage, path);
  if (!written) {
    std::fprintf(stderr, "印刷ファイルを保存できませんでした。 %s\n", out.c_str());
    return 1;
  }
  return 0;
}

}  // namespace kelmo::cli
