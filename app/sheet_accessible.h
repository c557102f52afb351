// The sheet as a screen reader sees it: its name says what it is ("碁盤
// 九路盤"), its description and value what the point cursor is on.
#pragma once

#include <QAccessibleWidget>
#include <QString>

#include "model/diagram.h"
#include "model/editing_session.h"

namespace kelmo {

// "碁盤" and the layout: "碁盤 九路盤"; "碁盤" alone before there is a board.
QString SheetName(int boardKind);
// The point cursor's point and what is on it ("盤1 3の4 黒石"); in braille
// mode also where the write position is.
QString SheetDescription(const Diagram& d, const EditingSession& session);
// The point cursor's board row by row, for the reading key.
QString BoardReadingWords(const Diagram& d, const EditingSession& session);
// The braille on the sheet read as kana, in reading order.
QString BrailleReadingWords(const Diagram& d);

class SheetView;

class SheetAccessible : public QAccessibleWidget {
 public:
  explicit SheetAccessible(SheetView* view);
  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
};

// Registers the interface for every SheetView; once is enough.
void InstallSheetAccessible();

}  // namespace kelmo
