// kelmo export FILE.kel OUT.png|OUT.jpg [--display dots|kana|letters] [--settings FILE]
#include <QGuiApplication>
#include <QString>
#include <cctype>
#include <cstdio>

#include "cli/cli_common.h"
#include "cli/verbs.h"
#include "draw/picture_export.h"

namespace kelmo::cli {

namespace {
bool EndsWith(const std::string& s, const std::string& tail) {
  if (s.size() < tail.size()) return false;
  std::string end = s.substr(s.size() - tail.size());
  for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return end == tail;
}
}  // namespace

int RunExport(int argc, char** argv) {
  const ParsedArgs args = ParseArgs(argc, argv, {}, {"--display", "--settings"});
  if (!args.error.empty() || args.positional.size() != 2) {
    if (!args.error.empty()) std::fprintf(stderr, "kelmo export: %s\n", args.error.c_str());
    std::fprintf(stderr, "usage: kelmo export FILE.kel OUT.png|OUT.jpg [--display dots|kana|letters] [--settings FILE]\n");
    return 2;
  }
  const std::string& out = args.positional[1];
  const char* format = EndsWith(out, ".png") ? "PNG" : (EndsWith(out, ".jpg") || EndsWith(out, ".jpeg")) ? "JPG" : nullptr;
  const int display = DisplayFromName(args.Value("--display", "dots"));
  if (!format || display < 0) {
    std::fprintf(stderr, "usage: kelmo export FILE.kel OUT.png|OUT.jpg [--display dots|kana|letters] [--settings FILE]\n");
    return 2;
  }
  Settings settings;
  Diagram diagram;
  if (!LoadSettings(args, settings) || !LoadDiagram(args.positional[0], diagram)) return 1;
  auto app = StartDrawing();
  const QImage picture = ExportPicture(diagram, settings, display, false);
  if (!SavePicture(picture, out, format)) {
    std::fprintf(stderr, "画像ファイルを保存できませんでした。 %s\n", out.c_str());
    return 1;
  }
  return 0;
}

}  // namespace kelmo::cli
