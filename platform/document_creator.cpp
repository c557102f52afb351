#include "platform/document_creator.h"

#include <QFileInfo>

namespace kelmo {

QString DocumentTitle(const QString& diagramPath, const QString& kind) {
  const QString name = QFileInfo(diagramPath).fileName();
  return name.isEmpty() ? kind : name + QStringLiteral(" — ") + kind;
}

}  // namespace kelmo
