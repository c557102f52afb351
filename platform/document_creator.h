// The creator and the title of every document the program prints, from the
// editor's printer or from kelmo, so the two write the same PDF.
#pragma once

#include <QString>

namespace kelmo {

inline QString DocumentCreator() { return QStringLiteral("Kelmo Ruvo"); }

// The print kinds as the print queue and a PDF's title name them.
inline QString TactilePrintKind() { return QStringLiteral("３Ｄ印刷"); }
inline QString SwellPrintKind() { return QStringLiteral("立体コピー"); }
inline QString ColourPrintKind() { return QStringLiteral("カラー印刷"); }
inline QString RegistrationPrintKind() { return QStringLiteral("位置合わせ"); }

// "problem1.kel — ３Ｄ印刷": the diagram file's own name (no folder) and the
// kind; the kind alone for a diagram without a file.
QString DocumentTitle(const QString& diagramPath, const QString& kind);

// "位置合わせ — ３Ｄ印刷": a registration sheet for the printer of that kind.
QString RegistrationSheetTitle(const QString& kind);

}  // namespace kelmo
