// What a screen reader hears of the sheet: its name says what it is ("碁盤
// 九路盤"), its description what the point cursor is on; the view reads
// them through onDescribe.
#pragma once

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

}  // namespace kelmo
