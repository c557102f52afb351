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

}  // namespace kelmo
