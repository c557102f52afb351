// kelmo calibrate tactile|colour OUT.pdf|OUT.png [--dpi N] [--paper A4|A3|B4|B5]
//   [--settings FILE | --user-settings] [--format png|pdf]
// The registration sheets exactly as 位置合わせ prints them: raised crosses
// for the tactile printer, red crosses with millimetre scales at the current
// 倍率, 左右 and 上下 for the colour printer.
#include <QGuiApplication>
#include <iterator>

#include "cli/cli_common.h"
#include "cli/page_output.h"
#include "cli/verbs.h"
#include "draw/registration_sheets.h"
#include "platform/document_creator.h"

namespace kelmo::cli {
namespace {

constexpr OptionSpec kOptions[] = {
    kDpiOption,
    kPaperOption,
    kSettingsOption,
    kUserSettingsOption,
    {"format", "png|pdf",
     {"the file format (needed when OUT is -)", "ファイルの形式（OUT が - のときは必須）"}},
};

constexpr Phrase kSheetKind{"the sheet is tactile or colour", "用紙は tactile か colour です"};

int Run(const Invocation& inv) {
  const std::string& kind = inv.Arguments()[0];
  const std::string& output = inv.Arguments()[1];
  const bool tactile = kind == "tactile";
  if (!tactile && kind != "colour") return inv.UsageError(inv.Texts()(kSheetKind));
  FileFormat format;
  int dpi = 150;
  QPageSize::PageSizeId paper = QPageSize::A4;
  if (const int usage = ChooseFormat(inv, output, {FileFormat::kPng, FileFormat::kPdf}, format))
    return usage;
  if (const int usage = inv.Number("dpi", 10, 2400, dpi)) return usage;
  if (const int usage = ChoosePaper(inv, paper)) return usage;
  Settings settings;
  if (const int status = RefuseSameFile(inv, "", output)) return status;
  if (const int usage = RefuseBothSettings(inv)) return usage;
  if (!LoadSettings(inv, settings)) return 1;
  auto app = StartDrawing();
  const QString title = RegistrationSheetTitle(tactile ? TactilePrintKind() : ColourPrintKind());
  return WritePages(inv, output, format, FullPage(QPageSize(paper), false), dpi, 1, title, [&](Canvas& c) {
    if (tactile)
      DrawTactileRegistrationSheet(c, dpi);
    else
      DrawColourRegistrationSheet(c, dpi, settings);
  });
}

}  // namespace

const VerbSpec kCalibrateVerb = {
    "calibrate",
    "tactile|colour OUT.pdf|OUT.png [--dpi N] [--paper A4|A3|B4|B5] [--settings FILE | --user-settings]"
    " [--format png|pdf]",
    {"The registration sheets as 位置合わせ prints them: tactile draws raised\n"
     "crosses at the first, the last and the centre intersection of a 9x9 board;\n"
     "colour draws red crosses there with the settings' scale and shift, and\n"
     "millimetre scales around the corner crosses. PNG pixel (0,0) is the page's\n"
     "corner, as for kelmo print.",
     "位置合わせで印刷する用紙を書きます。tactile は九路盤の最初・最後・中央の\n"
     "交点に浮き出る十字を、colour は同じ点に設定の倍率・位置で赤い十字と、\n"
     "角の十字のまわりに mm の目盛りを描きます。PNG の画素 (0,0) は kelmo print\n"
     "と同じくページの角です。"},
    kOptions, std::size(kOptions), 2, 2, Run};

}  // namespace kelmo::cli
