// kelmo register --top-left DX,DY --bottom-right DX,DY [--dpi N] [--settings FILE] [--write]
// From where the raised crosses lie on the colour registration sheet's
// scales (mm, plus right and down) to 倍率, 左右 and 上下, with what is left at
// each corner; --write stores them in the --settings file.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <sys/stat.h>

#include "cli/cli_common.h"
#include "cli/verbs.h"
#include "io/settings_file.h"
#include "model/registration.h"

namespace kelmo::cli {
namespace {

constexpr OptionSpec kOptions[] = {
    {"top-left", "DX,DY",
     {"where the raised top-left cross lies on the colour scales, mm",
      "浮き出た左上の十字がカラーの目盛りのどこにあるか（mm）"}},
    {"bottom-right", "DX,DY",
     {"the same for the bottom-right cross", "右下の十字について同じく"}},
    {"dpi", "N",
     {"the colour printer's resolution, 10 to 2400 (150)", "カラープリンタの解像度、10 から 2400（既定 150）"}},
    {"settings", "FILE",
     {"the settings the colour sheet was printed with (the defaults)",
      "カラーの用紙を印刷したときの設定ファイル（既定の設定）"}},
    {"write", nullptr,
     {"store the values in the --settings file (made with the defaults if missing)",
      "値を --settings のファイルに保存します（なければ既定の設定で作ります）"}},
};

constexpr Phrase kReadingNeeded{"--top-left and --bottom-right are both needed",
                                "--top-left と --bottom-right の両方が必要です"};
constexpr Phrase kNotAReading{"%1 takes two numbers in mm: DX,DY",
                              "%1 には mm の数を二つ指定してください: DX,DY"};
constexpr Phrase kNotASettingsFile{"%1: not a settings file (%2); nothing was written",
                                   "%1: 設定ファイルではありません（%2）。何も書きませんでした。"};
constexpr Phrase kWriteNeedsSettings{"--write needs --settings FILE",
                                     "--write には --settings FILE が必要です"};

// "DX,DY" as two finite numbers, in the C notation whatever the locale.
bool ParseReading(const std::string& text, CornerReading& out) {
  const auto comma = text.find(',');
  if (comma == std::string::npos) return false;
  auto number = [](const char* first, const char* last, double& v) {
    const auto r = std::from_chars(first, last, v);
    return r.ec == std::errc() && r.ptr == last && v == v && v - v == 0;
  };
  const char* begin = text.data();
  return number(begin, begin + comma, out.dx) &&
         number(begin + comma + 1, begin + text.size(), out.dy);
}

std::string TwoDecimals(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", v);
  return buffer;
}

int Run(const Invocation& inv) {
  if (!inv.Has("top-left") || !inv.Has("bottom-right"))
    return inv.UsageError(inv.Texts()(kReadingNeeded));
  CornerReading topLeft, bottomRight;
  for (const auto& [option, reading] :
       {std::pair<const char*, CornerReading*>{"top-left", &topLeft}, {"bottom-right", &bottomRight}})
    if (!ParseReading(inv.Value(option), *reading))
      return inv.UsageError(inv.Texts().Format(kNotAReading, {std::string("--") + option}));
  int dpi = 150;
  if (const int usage = inv.Number("dpi", 10, 2400, dpi)) return usage;
  const bool write = inv.Has("write");
  const std::string settingsPath = inv.Value("settings");
  if (write && (settingsPath.empty() || settingsPath == "-"))
    return inv.UsageError(inv.Texts()(kWriteNeedsSettings));

  // A settings file --write is to make need not exist yet; one it would
  // write over must be a sound settings file, not a diagram named by mistake
  // nor a damaged file whose values would be lost.
  Settings settings;
  struct stat st;
  const bool missing = ::stat(settingsPath.c_str(), &st) != 0 && errno == ENOENT;
  if (write && !missing) {
    std::string text;
    if (!LoadText(inv, settingsPath, phrases::kCannotReadSettings, text)) return 1;
    if (const SettingsFault fault = FindSettingsFault(text); fault != SettingsFault::None)
      return inv.Failure(inv.Texts().Format(
          kNotASettingsFile, {settingsPath, inv.Texts()(SettingsFaultMessage(fault))}));
  }
  if (!(write && missing) && !LoadSettings(inv, settings)) return 1;

  const RegistrationResult r = SolveRegistration(settings, dpi, topLeft, bottomRight);
  if (r.refusal != RegistrationRefusal::None) {
    return inv.Failure(inv.Texts()(RegistrationRefusalMessage(r.refusal)));
  }
  std::printf("PrintScaleWhole %d PrintScaleFraction %d PrintOffsetXIndex %d PrintOffsetYIndex %d\n",
              r.scaleWhole, r.scaleFraction, r.offsetXIndex, r.offsetYIndex);
  std::printf("residual %s,%s %s,%s mm\n", TwoDecimals(r.residual[0].dx).c_str(),
              TwoDecimals(r.residual[0].dy).c_str(), TwoDecimals(r.residual[1].dx).c_str(),
              TwoDecimals(r.residual[1].dy).c_str());
  if (!write) return 0;
  settings.PrintScaleWhole = r.scaleWhole;
  settings.PrintScaleFraction = r.scaleFraction;
  settings.PrintOffsetXIndex = r.offsetXIndex;
  settings.PrintOffsetYIndex = r.offsetYIndex;
  return SaveOutput(inv, settingsPath, FormatSettingsText(settings), phrases::kCannotWrite);
}

}  // namespace

const VerbSpec kRegisterVerb = {
    "register",
    "--top-left DX,DY --bottom-right DX,DY [--dpi N] [--settings FILE] [--write]",
    {"Works out 倍率, 左右 and 上下 (PrintScaleWhole, PrintScaleFraction,\n"
     "PrintOffsetXIndex, PrintOffsetYIndex) from where the raised crosses of the\n"
     "tactile registration sheet lie on the colour sheet's scales, in mm (plus is\n"
     "right and down), and prints what is left at each corner (raised minus\n"
     "colour). --write stores the values in the --settings file.",
     "３Ｄの位置合わせ用紙の浮き出た十字が、カラーの用紙の目盛りのどこにあるか\n"
     "（mm、右と下がプラス）から、倍率・左右・上下（PrintScaleWhole、\n"
     "PrintScaleFraction、PrintOffsetXIndex、PrintOffsetYIndex）を求め、各角に\n"
     "残るずれ（浮き出し－カラー）を書きます。--write で --settings のファイルに\n"
     "保存します。"},
    kOptions, std::size(kOptions), 0, 0, Run};

}  // namespace kelmo::cli
