// kelmo export FILE.kel OUT.png|OUT.jpg [--display dots|kana|letters]
//   [--settings FILE] [--format png|jpg]: the sheet as the editor saves it.
#include <QGuiApplication>
#include <iterator>

#include "cli/cli_common.h"
#include "cli/verbs.h"
#include "draw/picture_export.h"

namespace kelmo::cli {
namespace {

constexpr OptionSpec kOptions[] = {
    kDisplayOption,
    kSettingsOption,
    {"format", "png|jpg",
     {"the picture format (needed when OUT is -)", "画像の形式（OUT が - のときは必須）"}},
};

int Run(const Invocation& inv) {
  const std::string& input = inv.Arguments()[0];
  const std::string& output = inv.Arguments()[1];
  FileFormat format;
  int display = 2;  // dots
  Settings settings;
  Diagram diagram;
  if (const int usage = ChooseFormat(inv, output, {FileFormat::kPng, FileFormat::kJpg}, format))
    return usage;
  if (const int usage = ChooseDisplay(inv, display)) return usage;
  if (const int status = RefuseSameFile(inv, input, output)) return status;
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
    "export", "FILE.kel OUT.png|OUT.jpg [--display dots|kana|letters] [--settings FILE] [--format png|jpg]",
    {"The sheet as a picture, as the editor saves it. FILE.kel - reads standard\n"
     "input; OUT - writes standard output, in the format --format names.",
     "シートを画像にします（エディタの保存と同じ画像）。FILE.kel が - なら標準入力を\n"
     "読み、OUT が - なら --format の形式で標準出力に書きます。"},
    kOptions, std::size(kOptions), 2, 2, Run};

}  // namespace kelmo::cli
