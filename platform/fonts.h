// The faces the drawing asks for by name, and the installed faces they map to.
#pragma once

#include <QString>

namespace kelmo {

// "ＭＳ ゴシック": ink text, letter and kana marks, stone digits.
inline QString InkFace() { return QStringLiteral("ＭＳ ゴシック"); }
// "AR P丸ゴシック体E": numerals of answer marks.
inline QString RoundFace() { return QStringLiteral("AR P丸ゴシック体E"); }
// "ＭＳ Ｐゴシック": the braille window's text box.
inline QString ProportionalFace() { return QStringLiteral("ＭＳ Ｐゴシック"); }

// Maps the requested names to Debian's IPA Gothic and Motoya L Maruberi (with
// fall-backs), so text shows the same on every machine. Call once after the
// application object exists.
void InstallFontSubstitutions();

}  // namespace kelmo
