#include "model/settings.h"

namespace kelmo {

void RebuildDotKeysUpper(Settings& s) {
  for (int d = 0; d < 6; ++d) {
    if (s.DotKeys[d].empty()) {
      s.DotKeysUpper[d].clear();
    } else {
      const unsigned char c = static_cast<unsigned char>(s.DotKeys[d][0]);
      s.DotKeysUpper[d] = std::string(1, static_cast<char>(static_cast<unsigned char>(c - 32)));
    }
  }
}

void KeepColoursInRange(ColorScheme& c) {
  for (Rgb* part : {&c.Board, &c.Line, &c.Star, &c.Black, &c.White, &c.Number})
    *part = Rgb{Clamp(part->r, 0, 255), Clamp(part->g, 0, 255), Clamp(part->b, 0, 255)};
}

}  // namespace kelmo
