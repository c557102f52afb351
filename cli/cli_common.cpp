#include "cli/cli_common.h"

#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <algorithm>
#include <filesystem>
#include <vector>
#include <cctype>
#include <iterator>

#include "cli/output.h"
#include "io/file_access.h"
#include "io/kel_file.h"
#include "io/settings_file.h"
#include "platform/fonts.h"
#include "platform/settings_location.h"

namespace kelmo::cli {
namespace {

constexpr struct {
  FileFormat format;
  const char* name;        // as --format takes it
  const char* extensions[2];  // what an output's name may end in
  const char* writerName;     // QImageWriter's
} kFormats[] = {
    {FileFormat::kPng, "png", {".png"}, "PNG"},
    {FileFormat::kJpg, "jpg", {".jpg", ".jpeg"}, "JPG"},
    {FileFormat::kPdf, "pdf", {".pdf"}, nullptr},
    {FileFormat::kSgf, "sgf", {".sgf"}, nullptr},
    {FileFormat::kStl, "stl", {".stl"}, nullptr},
    {FileFormat::kThreeMf, "3mf", {".3mf"}, nullptr},
};

const auto& Entry(FileFormat format) {
  return *std::find_if(std::begin(kFormats), std::end(kFormats),
                       [&](const auto& f) { return f.format == format; });
}

bool NameHasFormat(const std::string& output, const char* const (&extensions)[2]) {
  return std::any_of(std::begin(extensions), std::end(extensions),
                     [&](const char* e) { return e && HasExtension(output, e); });
}

// Why a file could not be read, in the words of the system where it has them.
std::string ReadFailure(const Messages& text, ReadStatus status, int error) {
  if (status == ReadStatus::TooLarge) return text(phrases::kTooLarge);
  if (status == ReadStatus::NotAFile && error != EISDIR) return text(phrases::kNotARegularFile);
  return SystemReason(error);
}

}  // namespace

bool LoadText(const Invocation& inv, const std::string& path, const Phrase& failureText, std::string& contents) {
  int error = 0;
  const ReadStatus status = ReadWholeFile(path, contents, kTextFileLimit, &error);
  if (status == ReadStatus::Ok) return true;
  inv.Failure(inv.Texts().Format(failureText,
                                 {inv.InputName(path), ReadFailure(inv.Texts(), status, error)}));
  return false;
}

int RefuseBothSettings(const Invocation& inv) {
  return inv.Has("settings") && inv.Has("user-settings") ? inv.UsageError(inv.Texts()(phrases::kBothSettings)) : 0;
}

bool LoadSettings(const Invocation& inv, Settings& s) {
  std::vector<std::string> layers;
  if (inv.Has("settings")) layers.push_back(inv.Value("settings"));
  if (inv.Has("user-settings")) {
    // The folder kelmo runs from is the editor's: they are installed together.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const QString programFolder = error ? QString() : QFile::decodeName(self.parent_path().c_str());
    for (const QString& path : DefaultSettingsFiles(programFolder).read)
      layers.push_back(QFile::encodeName(path).toStdString());
    if (layers.empty()) inv.Warn(inv.Texts()(phrases::kNoUserSettings));
  }
  for (const std::string& path : layers) {
    std::string text;
    if (!LoadText(inv, path, phrases::kCannotReadSettings, text)) return false;
    ReadSettingsText(text, s);
    if (const SettingsFault fault = FindSettingsFault(text); fault != SettingsFault::None)
      inv.Warn(inv.Texts().Format(phrases::kDamagedSettings,
                                  {inv.InputName(path), inv.Texts()(SettingsFaultMessage(fault))}));
    if (inv.Has("user-settings")) inv.Warn(inv.Texts().Format(phrases::kUsingSettings, {path}));
  }
  return true;
}

bool LoadDiagram(const Invocation& inv, const std::string& path, Diagram& d) {
  std::string text;
  if (!LoadText(inv, path, phrases::kCannotRead, text)) return false;
  DiagramCutShort cut;
  if (ReadDiagramText(text, d, &cut)) return true;
  const Message cutShort = CutShortMessage(cut);
  inv.Failure(inv.Texts().Format(phrases::kAboutFile,
                                 {inv.InputName(path), inv.Texts()(cutShort.empty() ? NotADiagramMessage() : cutShort)}));
  return false;
}

int LoadInputs(const Invocation& inv, const std::string& diagramPath, Diagram& d, Settings& s) {
  if (diagramPath == "-" && inv.Value("settings") == "-")
    return inv.UsageError(inv.Texts()(phrases::kStandardInputOnce));
  if (const int usage = RefuseBothSettings(inv)) return usage;
  return LoadSettings(inv, s) && LoadDiagram(inv, diagramPath, d) ? 0 : 1;
}

int DisplayFromName(const std::string& name) {
  if (name == "dots") return 2;
  if (name == "kana") return 0;
  if (name == "letters") return 1;
  return -1;
}

int ChooseDisplay(const Invocation& inv, int& display) {
  if (!inv.Has("display")) return 0;
  const int chosen = DisplayFromName(inv.Value("display"));
  if (chosen < 0)
    return inv.UsageError(inv.Texts().Format(phrases::kOneOf, {"--display", "dots, kana, letters"}));
  display = chosen;
  return 0;
}

int ChooseFormat(const Invocation& inv, const std::string& output,
                 std::initializer_list<FileFormat> allowed, FileFormat& chosen) {
  std::string names, extensions;
  for (FileFormat f : allowed) {
    names += std::string(names.empty() ? "" : ", ") + Entry(f).name;
    for (const char* e : Entry(f).extensions)
      if (e) extensions += std::string(extensions.empty() ? "" : ", ") + e;
  }
  for (FileFormat f : allowed) {
    const bool named = inv.Has("format") ? inv.Value("format") == Entry(f).name
                                         : NameHasFormat(output, Entry(f).extensions);
    if (named) {
      chosen = f;
      return 0;
    }
  }
  const Messages& text = inv.Texts();
  if (inv.Has("format")) return inv.UsageError(text.Format(phrases::kOneOf, {"--format", names}));
  if (output == "-") return inv.UsageError(text(phrases::kFormatNeeded));
  return inv.UsageError(text.Format(phrases::kFormatFromName, {output, extensions}));
}

const char* ImageFormatName(FileFormat format) { return Entry(format).writerName; }

int RefuseSameFile(const Invocation& inv, const std::string& diagramPath, const std::string& output) {
  for (const std::string& input : {diagramPath, inv.Value("settings")}) {
    if (!input.empty() && SameFile(input, output))
      return inv.Failure(
          inv.Texts().Format(phrases::kSameFile, {inv.OutputName(output), inv.InputName(input)}));
  }
  return 0;
}

int SaveOutput(const Invocation& inv, const std::string& output, std::string_view bytes,
               const Phrase& failureText) {
  int error = 0;
  if (WriteOutput(output, bytes, error)) return 0;
  return inv.Failure(inv.Texts().Format(failureText, {inv.OutputName(output), SystemReason(error)}));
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
