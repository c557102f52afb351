// kelmo print tactile|colour FILE.kel OUT.png|OUT.pdf [--dpi N] [--paper A4|A3|B4|B5]
//   [--landscape] [--copies N] [--settings FILE] [--format png|pdf]
//   (colour also [--display dots|kana|letters])
// The page a print job sends to a printer of that resolution and paper: as
// PNG the first page, one picture pixel per printer pixel; as PDF every copy.
#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <functional>
#include <iterator>

#include "cli/cli_common.h"
#include "cli/verbs.h"
#include "draw/colour_page.h"
#include "draw/picture_export.h"
#include "draw/print_transform.h"
#include "draw/tactile_page.h"
#include "platform/document_creator.h"

namespace kelmo::cli {
namespace {

constexpr OptionSpec kOptions[] = {
    {"dpi", "N", {"the printer's resolution, 10 to 2400 (150)", "プリンタの解像度、10 から 2400（既定 150）"}},
    {"paper", "A4|A3|B4|B5", {"the paper (A4)", "用紙（既定 A4）"}},
    {"landscape", nullptr, {"landscape instead of portrait", "縦向きでなく横向き"}},
    {"copies", "N", {"copies, 1 to 100: the pages of the PDF (1)", "部数、1 から 100：PDF のページ数（既定 1）"}},
    kSettingsOption,
    {"display", "dots|kana|letters",
     {"how the braille shows on the colour page (the settings' choice)",
      "カラーのページの点字の表示のしかた（既定は設定の値）"}},
    {"format", "png|pdf",
     {"the file format (needed when OUT is -)", "ファイルの形式（OUT が - のときは必須）"}},
};

constexpr Phrase kPageKind{"the page is tactile or colour", "ページは tactile か colour です"};
constexpr Phrase kDisplayColourOnly{"--display is for the colour page",
                                    "--display はカラーのページにだけ指定できます"};

constexpr struct {
  const char* name;
  QPageSize::PageSizeId id;
} kPapers[] = {{"A4", QPageSize::A4}, {"A3", QPageSize::A3}, {"B4", QPageSize::JisB4},
               {"B5", QPageSize::JisB5}};

using PageDrawing = std::function<void(Canvas&)>;

// The first page as PNG bytes; false when it is too large to hold or encode.
bool PngPage(const QPageLayout& layout, int dpi, const PageDrawing& drawPage, QByteArray& bytes) {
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
  return EncodePicture(page, "PNG", bytes);
}

// Every copy as PDF bytes, made in memory so that only the checked writer
// touches the file.
bool PdfPages(const QPageLayout& layout, int dpi, int copies, const PageDrawing& drawPage,
              QByteArray& bytes) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setCreator(DocumentCreator());
  writer.setResolution(dpi);
  // No margins: the page corner is the origin the offsets count from.
  writer.setPageLayout(layout);
  return PrintCopies(writer, dpi, copies, drawPage);
}

int ChoosePaper(const Invocation& inv, QPageSize::PageSizeId& paper) {
  if (!inv.Has("paper")) return 0;
  for (const auto& p : kPapers)
    if (inv.Value("paper") == p.name) {
      paper = p.id;
      return 0;
    }
  return inv.UsageError(inv.Texts().Format(phrases::kOneOf, {"--paper", "A4, A3, B4, B5"}));
}

int Run(const Invocation& inv) {
  const std::string& kind = inv.Arguments()[0];
  const std::string& input = inv.Arguments()[1];
  const std::string& output = inv.Arguments()[2];
  const bool tactile = kind == "tactile";
  if (!tactile && kind != "colour") return inv.UsageError(inv.Texts()(kPageKind));
  FileFormat format;
  int dpi = 150, copies = 1, display = -1;
  QPageSize::PageSizeId paper = QPageSize::A4;
  if (const int usage = ChooseFormat(inv, output, {FileFormat::kPng, FileFormat::kPdf}, format))
    return usage;
  if (const int usage = inv.Number("dpi", 10, 2400, dpi)) return usage;
  if (const int usage = inv.Number("copies", 1, kMaxCopies, copies)) return usage;
  if (const int usage = ChoosePaper(inv, paper)) return usage;
  if (tactile && inv.Has("display")) return inv.UsageError(inv.Texts()(kDisplayColourOnly));
  if (const int usage = ChooseDisplay(inv, display)) return usage;

  Settings settings;
  Diagram diagram;
  if (const int status = RefuseSameFile(inv, input, output)) return status;
  if (const int status = LoadInputs(inv, input, diagram, settings)) return status;
  if (display >= 0) settings.PrintInkDisplay = display;

  auto app = StartDrawing();
  const PageDrawing drawPage = [&](Canvas& c) {
    if (tactile)
      DrawTactilePage(c, diagram, settings, TactileTransform(dpi));
    else  // without a rim: the editor's option starts cleared on every run
      DrawColourPage(c, diagram, settings, ColourTransform(dpi, settings), false);
  };
  const QPageLayout layout(QPageSize(paper),
                           inv.Has("landscape") ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(0, 0, 0, 0));
  QByteArray bytes;
  const bool drawn = format == FileFormat::kPng ? PngPage(layout, dpi, drawPage, bytes)
                                                : PdfPages(layout, dpi, copies, drawPage, bytes);
  if (!drawn)
    return inv.Failure(inv.Texts().Format(phrases::kCannotSavePrint,
                                          {inv.OutputName(output), inv.Texts()(phrases::kPageNotDrawn)}));
  return SaveOutput(inv, output, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                    phrases::kCannotSavePrint);
}

}  // namespace

const VerbSpec kPrintVerb = {
    "print",
    "tactile|colour FILE.kel OUT.png|OUT.pdf [--dpi N] [--paper A4|A3|B4|B5] [--landscape]"
    " [--copies N] [--settings FILE] [--display dots|kana|letters (colour only)] [--format png|pdf]",
    {"The tactile or colour page a print job sends to a printer of that resolution\n"
     "and paper: as PNG the first page, one pixel per printer pixel; as PDF every\n"
     "copy. FILE.kel - reads standard input; OUT - writes standard output, in the\n"
     "format --format names.",
     "その解像度と用紙のプリンタに印刷で送るページ（tactile は３Ｄ印刷、colour は\n"
     "カラー印刷）を書きます。PNG なら最初のページをプリンタの画素のまま、PDF なら\n"
     "部数分のページ。FILE.kel が - なら標準入力を読み、OUT が - なら --format の\n"
     "形式で標準出力に書きます。"},
    kOptions, std::size(kOptions), 3, 3, Run};

}  // namespace kelmo::cli
