// What only the editor has around the document: the mode the next click
// places, the braille write position, the cell cursor, the file the diagram
// belongs to and whether it has unsaved changes. Readers, writers, page
// drawing and the command line never see it.
#pragma once

#include <string>

#include "model/diagram.h"

namespace kelmo {

struct EditingSession {
  int EditMode = kModeNone;
  int WriteX = -100;
  int WriteY = -100;
  bool WritePositionActive = false;
  int CursorX = -100;
  int CursorY = -100;
  // The point cursor: the intersection the keyboard edits (a ring on screen).
  PointRef PointCursor{};
  bool Changed = false;  // unsaved changes: closing or opening another file asks first
  std::string FileName;  // the path as the system gives its bytes (not always UTF-8)
};

}  // namespace kelmo
