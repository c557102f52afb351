#include "io/settings_file.h"

#include <array>

#include "io/file_access.h"
#include "io/text_tokens.h"

namespace kelmo {
namespace {

// The numbers in file order, for reading (Settings) and writing (const).
// The colours go black, white, board, line, star, number: not the options
// dialog's order, but the one stored files have.
template <class S>
auto NumberFields(S& s) {
  auto& c = s.Colors;
  auto& p = s.PrintStrength;
  return std::array{&c.Black.r,  &c.Black.g,  &c.Black.b,
                    &c.White.r,  &c.White.g,  &c.White.b,
                    &c.Board.r,  &c.Board.g,  &c.Board.b,
                    &c.Line.r,   &c.Line.g,   &c.Line.b,
                    &c.Star.r,   &c.Star.g,   &c.Star.b,
                    &c.Number.r, &c.Number.g, &c.Number.b,
                    &p[0], &p[1], &p[2], &p[3], &p[4], &p[5],
                    &s.InkFontSize, &s.InkBold,
                    &s.PrintOffsetXIndex, &s.PrintOffsetYIndex,
                    &s.PrintScaleWhole, &s.PrintScaleFraction,
                    &s.PrintInkDisplay, &s.PrintFontSizeIndex};
}

}  // namespace

std::string FormatSettingsText(const Settings& s) {
  std::string out;
  for (const int* v : NumberFields(s)) {
    AppendInt(out, *v);
    out += ' ';
  }
  const Settings defaults;
  for (std::size_t k = 0; k < s.DotKeys.size(); ++k) {
    const std::string& key = s.DotKeys[k];
    // A key that is no word would shift every later key on reading; its
    // default stands in.
    out += key.empty() || IsSpace(key[0]) ? defaults.DotKeys[k][0] : key[0];
    out += ' ';
  }
  return out;
}

void ReadSettingsText(std::string_view text, Settings& s) {
  TokenReader tokens(text);
  std::string_view word;
  for (int* v : NumberFields(s)) {
    if (!tokens.Peek(word) || !ParseInt(word, *v)) break;
    tokens.Next(word);
  }
  for (std::string& key : s.DotKeys) {
    if (!tokens.Next(word)) break;
    key.assign(1, word[0]);
  }
  RebuildDotKeysUpper(s);
}

bool ReadSettingsFile(const std::string& path, Settings& s) {
  std::string text;
  if (ReadWholeFile(path, text) != ReadStatus::Ok) return false;
  ReadSettingsText(text, s);
  return true;
}

bool WriteSettingsFile(const std::string& path, const Settings& s) {
  return WriteFileAtomically(path, FormatSettingsText(s));
}

}  // namespace kelmo
