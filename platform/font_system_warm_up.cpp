#include "platform/font_system_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace kelmo {

FontSystemWarmUp::FontSystemWarmUp() : loader_([] { FcInit(); }) {}

FontSystemWarmUp::~FontSystemWarmUp() { Wait(); }

void FontSystemWarmUp::Wait() {
  if (loader_.joinable()) loader_.join();
}

}  // namespace kelmo
