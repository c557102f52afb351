// What the main window asks of the other windows. Kept in one place so the
// main window's own file does not depend on every other window.
#pragma once

#include "app/form_set.h"

class TIgo_Ruvo_MainForm;

namespace kelmo {

// Connects the menu items of the windows that exist and enables them.
void LinkForms(TIgo_Ruvo_MainForm& main, const FormSet& forms);

// A palette that comes up opens beside the main window (see
// PlaceBesideEditor).
void ShowNumberPalette(const TIgo_Ruvo_MainForm& main, bool shown);
void ShowAnswerPalette(const TIgo_Ruvo_MainForm& main, bool shown);
void RepaintNumberPalette(const FormSet& forms);
// Gives the keys to the palette that is open, else to the braille window
// if it is open; false when none is.
bool FocusOpenToolWindow(const FormSet& forms);
// Chooses an answer mark as a click on it in the palette does; false when
// there is no palette.
bool PickAnswerMark(const FormSet& forms, int mark);
// Shows the braille window after a click in braille mode: focus in the box
// of the current input method, both boxes cleared, pending cells dropped.
void ShowTenjiForWriting(const FormSet& forms);
void MirrorDisplayToTenji(const FormSet& forms, int index);
// The options' 白石に黒い周を付ける, read at every redraw.
bool WhiteRimChecked(const FormSet& forms);
// Hides every other window when the program ends.
void HideOtherForms(const FormSet& forms);

}  // namespace kelmo
