// The application object the drawing targets need, made once, on the
// offscreen platform, with the font names mapped as the editor maps them.
#pragma once

#include <QGuiApplication>
#include <QtGlobal>

#include "platform/fonts.h"

namespace kelmo::fuzz {

inline void StartOffscreenGui() {
  static int argc = 1;
  static char name[] = "kelmo-fuzz";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
  static const bool fonts = (InstallFontSubstitutions(), true);
  (void)fonts;
}

}  // namespace kelmo::fuzz
