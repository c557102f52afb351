// kelmo print tactile|swell|colour FILE.kel OUT.png|OUT.pdf [--dpi N] [--paper A4|A3|B4|B5]
//   [--landscape] [--copies N] [--settings FILE | --user-settings] [--format png|pdf]
//   (colour also [--display dots|kana|letters])
// kelmo print overlay FILE.kel OUT.png [same options]
// kelmo print relief FILE.kel OUT.stl|OUT.3mf [--base MM] [--mm-per-level MM] [--area content|page]
//   [--paper A4|A3|B4|B5] [--landscape] [--settings FILE | --user-settings]
// The page a print job sends to a printer of that resolution and paper: as
// PNG the first page, one picture pixel per printer pixel; as PDF every copy.
// overlay is the preview of the colour page laid over the tactile one,
// relief the tactile page as a solid for a 3D printer.
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <iterator>

#include "cli/cli_common.h"
#include "cli/page_output.h"
#include "cli/relief_output.h"
#include "cli/verbs.h"
#include "draw/colour_page.h"
#include "draw/picture_export.h"
#include "draw/preview_pictures.h"
#include "draw/tactile_page.h"
#include "platform/document_creator.h"

namespace kelmo::cli {
namespace {

constexpr OptionSpec kOptions[] = {
    kDpiOption,
    kPaperOption,
    {"landscape", nullptr, {"landscape instead of portrait", "縦向きでなく横向き"}},
    {"copies", "N", {"copies, 1 to 100: the pages of the PDF (1)", "部数、1 から 100：PDF のページ数（既定 1）"}},
    kSettingsOption,
    kUserSettingsOption,
    {"display", "dots|kana|letters",
     {"how the braille shows on the colour page (the settings' choice)",
      "カラーのページの点字の表示のしかた（既定は設定の値）"}},
    {"format", "png|pdf|stl|3mf",
     {"the file format (needed when OUT is -)", "ファイルの形式（OUT が - のときは必須）"}},
    kBaseOption,
    kLevelHeightOption,
    kAreaOption,
};

// The pages by the name the command line gives them.
constexpr struct {
  const char* name;
  PrintKind kind;
} kPages[] = {{"tactile", PrintKind::kTactile}, {"swell", PrintKind::kSwell}, {"colour", PrintKind::kColour}};

constexpr Phrase kPagesOnly{"--dpi, --copies and --display are for the pages, not relief",
                            "--dpi、--copies と --display はページにだけ指定できます（relief には指定できません）"};
constexpr Phrase kReliefOnly{"--base, --mm-per-level and --area are for relief",
                             "--base、--mm-per-level と --area は relief にだけ指定できます"};

constexpr Phrase kPageKind{"the page is tactile, swell, colour, overlay or relief",
                           "ページは tactile か swell か colour か overlay か relief です"};

int Run(const Invocation& inv) {
  const std::string& kind = inv.Arguments()[0];
  const std::string& input = inv.Arguments()[1];
  const std::string& output = inv.Arguments()[2];
  if (kind == "relief") {
    for (const char* option : {"dpi", "copies", "display"})
      if (inv.Has(option)) return inv.UsageError(inv.Texts()(kPagesOnly));
    return WriteRelief(inv, input, output);
  }
  const bool overlay = kind == "overlay";
  PrintKind page = PrintKind::kColour;
  const auto named = std::find_if(std::begin(kPages), std::end(kPages), [&](const auto& p) { return kind == p.name; });
  if (named != std::end(kPages))
    page = named->kind;
  else if (!overlay)
    return inv.UsageError(inv.Texts()(kPageKind));
  if (HasReliefOptions(inv)) return inv.UsageError(inv.Texts()(kReliefOnly));
  FileFormat format;
  int dpi = 150, copies = 1, display = -1;
  QPageSize::PageSizeId paper = QPageSize::A4;
  // Before the format: an output named like the diagram itself is refused
  // as the diagram's own name, whatever it ends in.
  if (const int status = RefuseSameFile(inv, input, output)) return status;
  if (overlay) {
    if (const int usage = ChooseFormat(inv, output, {FileFormat::kPng}, format)) return usage;
  } else if (const int usage = ChooseFormat(inv, output, {FileFormat::kPng, FileFormat::kPdf}, format)) {
    return usage;
  }
  if (const int usage = inv.Number("dpi", 10, 2400, dpi)) return usage;
  if (const int usage = inv.Number("copies", 1, kMaxCopies, copies)) return usage;
  if (const int usage = ChoosePaper(inv, paper)) return usage;
  if (page != PrintKind::kColour && inv.Has("display"))
    return inv.UsageError(inv.Texts()(phrases::kDisplayColourOnly));
  if (const int usage = ChooseDisplay(inv, display)) return usage;

  Settings settings;
  Diagram diagram;
  if (const int status = LoadInputs(inv, input, diagram, settings)) return status;
  if (display >= 0) settings.PrintInkDisplay = display;

  auto app = StartDrawing();
  const QPageLayout layout = FullPage(QPageSize(paper), inv.Has("landscape"));
  if (overlay) {
    // The preview the カラー印刷 dialog shows, without a rim as the page below.
    QByteArray bytes;
    const QImage picture =
        DrawOverlayPicture(diagram, settings, dpi, layout.fullRectPixels(dpi).size(), false);
    if (picture.isNull() || !EncodePicture(picture, "PNG", bytes))
      return inv.Failure(inv.Texts().Format(
          phrases::kCannotSavePrint, {inv.OutputName(output), inv.Texts()(phrases::kPageNotDrawn)}));
    return SaveOutput(inv, output,
                      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                      phrases::kCannotSavePrint);
  }
  // Titled as the editor titles its job; standard input has no file name.
  const QString title = DocumentTitle(input == "-" ? QString() : QFile::decodeName(input.c_str()),
                                      PrintKindName(page));
  return WritePages(
      inv, output, format, layout, dpi, copies, title,
      [&](Canvas& c) { DrawPrintPage(c, diagram, settings, page, dpi); }, PixelsOf(page));
}

}  // namespace

const VerbSpec kPrintVerb = {
    "print",
    "tactile|swell|colour|overlay FILE.kel OUT.png|OUT.pdf [--dpi N] [--paper A4|A3|B4|B5] [--landscape]"
    " [--copies N] [--settings FILE | --user-settings] [--display dots|kana|letters (colour only)] [--format png|pdf]\n"
    "       kelmo print relief FILE.kel OUT.stl|OUT.3mf [--base MM] [--mm-per-level MM] [--area content|page]"
    " [--paper A4|A3|B4|B5] [--landscape] [--settings FILE | --user-settings]",
    {"The tactile, swell-paper or colour page a print job sends to a printer of that\n"
     "resolution and paper: as PNG the first page, one pixel per printer pixel (the\n"
     "swell page 1 bit a pixel); as PDF every copy. FILE.kel - reads standard input;\n"
     "OUT - writes standard output, in the format --format names. overlay writes the\n"
     "preview as PNG: the colour page at half opacity over the tactile page's greys\n"
     "in one tint. relief writes the tactile page as a solid in mm for a 3D printer\n"
     "(binary STL, or 3MF): a base plate, each part at its strength level x\n"
     "--mm-per-level.",
     "その解像度と用紙のプリンタに印刷で送るページ（tactile は３Ｄ印刷、swell は立体コピー、\n"
     "colour はカラー印刷）を書きます。PNG なら最初のページをプリンタの画素のまま（swell は\n"
     "1 画素 1 ビット）、PDF なら部数分のページ。FILE.kel が - なら標準入力を読み、OUT が -\n"
     "なら --format の形式で標準出力に書きます。overlay は、３Ｄのページの濃淡を一色で描き、\n"
     "その上にカラーのページを半透明で重ねたプレビューを PNG で書きます。relief は３Ｄの\n"
     "ページを 3D プリンタ用の立体（STL か 3MF、mm）にします：土台の上に、各部分が印刷強度 ×\n"
     "--mm-per-level の高さで立ちます。"},
    kOptions, std::size(kOptions), 3, 3, Run};

}  // namespace kelmo::cli
