#include "cli/cli_common.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <algorithm>
#include <cstdio>

#include "io/kel_file.h"
#include "io/settings_file.h"
#include "platform/fonts.h"

namespace kelmo::cli {

bool ParsedArgs::Has(const std::string& name) const {
  return std::any_of(options.begin(), options.end(), [&](const auto& o) { return o.first == name; });
}

std::string ParsedArgs::Value(const std::string& name, const std::string& fallback) const {
  for (auto it = options.rbegin(); it != options.rend(); ++it)
    if (it->first == name) return it->second;
  return fallback;
}

ParsedArgs ParseArgs(int argc, char** argv, const std::vector<std::string>& flagOptions,
                     const std::vector<std::string>& valueOptions) {
  ParsedArgs out;
  auto listed = [](const std::vector<std::string>& list, const std::string& a) {
    return std::find(list.begin(), list.end(), a) != list.end();
  };
  for (int i = 0; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
      if (listed(flagOptions, a)) {
        out.options.emplace_back(a, "");
      } else if (listed(valueOptions, a)) {
        if (i + 1 >= argc) {
          out.error = "option " + a + " needs a value";
          return out;
        }
        out.options.emplace_back(a, argv[++i]);
      } else {
        out.error = "unknown option " + a;
        return out;
      }
    } else {
      out.positional.push_back(a);
    }
  }
  return out;
}

bool LoadSettings(const ParsedArgs& args, Settings& s) {
  if (!args.Has("--settings")) return true;
  const std::string path = args.Value("--settings");
  if (!ReadSettingsFile(path, s)) {
    std::fprintf(stderr, "設定ファイルを読み込めませんでした。 %s\n", path.c_str());
    return false;
  }
  return true;
}

bool LoadDiagram(const std::string& path, Diagram& d) {
  switch (ReadDiagramFile(path, d)) {
    case FileStatus::Ok:
      return true;
    case FileStatus::NotADiagram:
      std::fprintf(stderr, "%s\n", NotADiagramMessage());
      return false;
    default:
      std::fprintf(stderr, "%s\n", CannotOpenMessage(path).c_str());
      return false;
  }
}

int DisplayFromName(const std::string& name) {
  if (name == "dots") return 2;
  if (name == "kana") return 0;
  if (name == "letters") return 1;
  return -1;
}

std::unique_ptr<QGuiApplication> StartDrawing() {
  // Drawing needs an application object but never a display. Qt's own
  // notices (a missing XDG_RUNTIME_DIR, say) are not for a script's stderr.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false\nqt.*.warning=false"));
  static int argc = 1;
  static char name[] = "kelmo";
  static char* argv[] = {name, nullptr};
  auto app = std::make_unique<QGuiApplication>(argc, argv);
  InstallFontSubstitutions();
  return app;
}

}  // namespace kelmo::cli
