#include "app/form_links.h"

#include "app/main_form.h"

namespace kelmo {

void LinkForms(TIgo_Ruvo_MainForm&, const FormSet&) {}

void ShowNumberPalette(const FormSet&, bool) {}

void ShowAnswerPalette(const FormSet&, bool) {}

void RepaintNumberPalette(const FormSet&) {}

void ShowTenjiForWriting(const FormSet&) {}

void MirrorDisplayToTenji(const FormSet&, int) {}

bool WhiteRimChecked(const FormSet&) { return false; }

void HideOtherForms(const FormSet&) {}

}  // namespace kelmo
