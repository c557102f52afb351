#include "platform/document_creator.h"

#include <QFileInfo>

namespace kelmo {

namespace {
QString TitleOf(const QString& what, const QString& kind) {
  return what.isEmpty() ? kind : what + QStringLiteral(" — ") + kind;
}
}  // namespace

QString DocumentTitle(const QString& diagramPath, const QString& kind) {
  return TitleOf(QFileInfo(diagramPath).fileName(), kind);
}

QString RegistrationSheetTitle(const QString& kind) { return TitleOf(RegistrationPrintKind(), kind); }

}  // namespace kelmo
