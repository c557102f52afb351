// The creator named in every document the program prints to a file, from the
// editor's printer or from kelmo, so the two write the same PDF.
#pragma once

#include <QString>

namespace kelmo {

inline QString DocumentCreator() { return QStringLiteral("Kelmo Ruvo"); }

}  // namespace kelmo
