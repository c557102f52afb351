// 3Dプリンタ: the tactile page as a solid (STL, or 3MF) in a file the user
// chooses, built as kelmo print relief builds it (model/relief_solid.h).
#pragma once

#include <string>

#include "model/diagram.h"
#include "model/relief_solid.h"
#include "model/settings.h"

class QWidget;

namespace kelmo {

class Dialogs;

// Asks for the file (proposed after diagramPath, the bytes of its name, as
// NAME-3d.stl; a name ending in .3mf makes a 3MF file) and writes the solid
// there; an existing file is replaced only after the user agrees, and a
// failure is shown with its reason and replaces nothing. True when written.
bool SaveReliefFile(QWidget* parent, Dialogs& dialogs, const Diagram& d, const Settings& s,
                    const ReliefOptions& options, const std::string& diagramPath);

}  // namespace kelmo
