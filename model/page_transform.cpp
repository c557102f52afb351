#include "model/page_transform.h"

namespace kelmo {

PrintTransform TactileTransform(int printerDpi) {
  PrintTransform t;
  t.Scale = static_cast<float>(static_cast<long double>(printerDpi) * 1.8L / 150.0L);
  t.OffsetX = printerDpi * 60 / 150;
  t.OffsetY = printerDpi * 100 / 150;
  return t;
}

PrintTransform ColourTransformAt(int printerDpi, int scaleHundredths, int shiftXIndex,
                                 int shiftYIndex) {
  PrintTransform t;
  t.Scale = static_cast<float>(static_cast<long double>(printerDpi) * 4.3273L *
                               (scaleHundredths / 100 + scaleHundredths % 100 / 100.0L) /
                               36000.0L);
  t.OffsetX = static_cast<int>(std::trunc((shiftXIndex + 5) * static_cast<long double>(t.Scale)));
  t.OffsetY = (40 + 2 * shiftYIndex) * printerDpi / 150;
  return t;
}

PrintTransform ColourTransform(int printerDpi, const Settings& s) {
  // A hand-edited settings file may hold anything; the dialog's ranges hold.
  const int whole = Clamp(s.PrintScaleWhole, 50, 300);
  const int fraction = Clamp(s.PrintScaleFraction, 0, 99);
  return ColourTransformAt(printerDpi, whole * 100 + fraction, Clamp(s.PrintOffsetXIndex, 0, 40),
                           Clamp(s.PrintOffsetYIndex, 0, 40));
}

}  // namespace kelmo
