// The faces the drawing asks for by name, and the installed faces they map to.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace kelmo {

// "ＭＳ ゴシック": ink text, letter and kana marks, stone digits.
inline QString InkFace() { return QStringLiteral("ＭＳ ゴシック"); }
// "AR P丸ゴシック体E": numerals of answer marks.
inline QString RoundFace() { return QStringLiteral("AR P丸ゴシック体E"); }
// "ＭＳ Ｐゴシック": the braille window's text box.
inline QString ProportionalFace() { return QStringLiteral("ＭＳ Ｐゴシック"); }
// "Tahoma": the controls of the main window, the options and the help.
inline QString ControlFace() { return QStringLiteral("Tahoma"); }
constexpr int kControlPixelSize = 11;

// The installed families face comes out as, in the order the font system
// tries them: face itself if the machine has it, then its substitutes that
// it has. A font asked for by these names is matched at once and takes each
// glyph from the same family as before; asked for by a missing name, every
// new size and script of it would go through the substitution search again.
QStringList InstalledFamilies(const QString& face);
// ControlFace at kControlPixelSize, by its installed families: the one font
// of those windows' controls, set once on each window for them to inherit.
QFont ControlFont();

// Sets the application's default font (the menus' and the standard
// dialogs') to the controls' installed families at the desktop's size: the
// same faces whatever other fonts the machine has (the desktop's alias
// "Sans Serif" is Noto Sans where that is installed, DejaVu Sans where not),
// and no alias matched again for each script and size. Call once the font
// system is loaded and before any window is built.
void ResolveApplicationFont();

// Maps the requested names to Debian's IPA Gothic and Motoya L Maruberi (with
// fall-backs), so text shows the same on every machine. Call once after the
// application object exists.
void InstallFontSubstitutions();

}  // namespace kelmo
