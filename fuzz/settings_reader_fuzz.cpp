// The settings reader on any bytes: whatever it makes of them writes and
// reads back to the same values and the same line, and what it writes is
// never taken for a damaged file (the editor would set it aside).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "io/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  kelmo::Settings s;
  kelmo::ReadSettingsText(text, s);
  for (int k = 0; k < 6; ++k) {
    // One byte, or none for a cleared key; the partner follows.
    KELMO_FUZZ_CHECK(s.DotKeys[k].size() <= 1);
    KELMO_FUZZ_CHECK(s.DotKeysUpper[k].size() == s.DotKeys[k].size());
    if (!s.DotKeys[k].empty())
      KELMO_FUZZ_CHECK(static_cast<unsigned char>(s.DotKeysUpper[k][0]) ==
                       static_cast<unsigned char>(s.DotKeys[k][0] - 32));
  }

  const std::string written = kelmo::FormatSettingsText(s);
  KELMO_FUZZ_CHECK(written.find('\n') == std::string::npos);
  KELMO_FUZZ_CHECK(kelmo::FindSettingsFault(written) == kelmo::SettingsFault::None);
  kelmo::Settings back;
  kelmo::ReadSettingsText(written, back);
  KELMO_FUZZ_CHECK(kelmo::FormatSettingsText(back) == written);
  KELMO_FUZZ_CHECK(back.DotKeys == s.DotKeys);
  KELMO_FUZZ_CHECK(back.DotKeysUpper == s.DotKeysUpper);
  const kelmo::ColorScheme& a = s.Colors;
  const kelmo::ColorScheme& b = back.Colors;
  KELMO_FUZZ_CHECK(a.Board == b.Board && a.Line == b.Line && a.Star == b.Star &&
                   a.Black == b.Black && a.White == b.White && a.Number == b.Number);
  for (int k = 0; k < 6; ++k) KELMO_FUZZ_CHECK(s.PrintStrength[k] == back.PrintStrength[k]);
  KELMO_FUZZ_CHECK(s.InkFontSize == back.InkFontSize && s.InkBold == back.InkBold &&
                   s.PrintOffsetXIndex == back.PrintOffsetXIndex &&
                   s.PrintOffsetYIndex == back.PrintOffsetYIndex &&
                   s.PrintScaleWhole == back.PrintScaleWhole &&
                   s.PrintScaleFraction == back.PrintScaleFraction &&
                   s.PrintInkDisplay == back.PrintInkDisplay &&
                   s.PrintFontSizeIndex == back.PrintFontSizeIndex);
  return 0;
}
