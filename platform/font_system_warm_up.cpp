#include "platform/font_system_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace kelmo {

FontSystemWarmUp::FontSystemWarmUp() {
  try {
    loader_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to be had: the font system loads it when first asked.
  }
}

FontSystemWarmUp::~FontSystemWarmUp() { Wait(); }

void FontSystemWarmUp::Wait() {
  if (loader_.joinable()) loader_.join();
}

}  // namespace kelmo
