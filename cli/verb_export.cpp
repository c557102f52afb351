// kelmo export FILE.kel OUT.png|OUT.jpg [--display dots|kana|letters]
//   [--settings FILE | --user-settings] [--format png|jpg]: the sheet as the editor saves it.
// kelmo export FILE.kel OUT.sgf: the boards as SGF.
#include <QGuiApplication>
#include <iterator>
#include <string>
#include <vector>

#include "cli/cli_common.h"
#include "cli/verbs.h"
#include "draw/picture_export.h"
#include "io/sgf_writer.h"

namespace kelmo::cli {
namespace {

constexpr OptionSpec kOptions[] = {
    kDisplayOption,
    kSettingsOption,
    kUserSettingsOption,
    {"format", "png|jpg|sgf",
     {"the output format (needed when OUT is -)", "出力の形式（OUT が - のときは必須）"}},
};

constexpr Phrase kCannotSaveSgf{"%1: cannot save the SGF file: %2", "%1: SGF ファイルを保存できませんでした。（%2）"};

// No drawing: the boards and the braille read as kana.
int ExportSgf(const Invocation& inv, const std::string& input, const std::string& output) {
  Diagram diagram;
  if (!LoadDiagram(inv, input, diagram)) return 1;
  std::vector<Message> warnings;
  const std::string sgf = FormatSgf(diagram, &warnings);
  for (const Message& w : warnings) inv.Warn(inv.Texts().Format(phrases::kAboutFile, {inv.OutputName(output), inv.Texts()(w)}));
  return SaveOutput(inv, output, sgf, kCannotSaveSgf);
}

int Run(const Invocation& inv) {
  const std::string& input = inv.Arguments()[0];
  const std::string& output = inv.Arguments()[1];
  FileFormat format;
  int display = 2;  // dots
  Settings settings;
  Diagram diagram;
  // Before the format: an output named like the diagram itself is refused
  // as the diagram's own name, whatever it ends in.
  if (const int status = RefuseSameFile(inv, input, output)) return status;
  if (const int usage = ChooseFormat(inv, output, {FileFormat::kPng, FileFormat::kJpg, FileFormat::kSgf}, format))
    return usage;
  if (format == FileFormat::kSgf) return ExportSgf(inv, input, output);
  if (const int usage = ChooseDisplay(inv, display)) return usage;
  if (const int status = LoadInputs(inv, input, diagram, settings)) return status;

  auto app = StartDrawing();
  QByteArray bytes;
  if (!EncodePicture(ExportPicture(diagram, settings, display, false), ImageFormatName(format), bytes))
    return inv.Failure(inv.Texts().Format(phrases::kCannotSavePicture,
                                          {inv.OutputName(output), inv.Texts()(phrases::kNotEncoded)}));
  return SaveOutput(inv, output, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                    phrases::kCannotSavePicture);
}

}  // namespace

const VerbSpec kExportVerb = {
    "export", "FILE.kel OUT.png|OUT.jpg|OUT.sgf [--display dots|kana|letters] [--settings FILE | --user-settings] [--format png|jpg|sgf]",
    {"The sheet as a picture, as the editor saves it, or its boards as SGF.\n"
     "FILE.kel - reads standard input; OUT - writes standard output, in the\n"
     "format --format names.",
     "シートを画像にします（エディタの保存と同じ画像）。OUT.sgf なら盤を SGF に\n"
     "します。FILE.kel が - なら標準入力を読み、OUT が - なら --format の形式で\n"
     "標準出力に書きます。"},
    kOptions, std::size(kOptions), 2, 2, Run};

}  // namespace kelmo::cli
