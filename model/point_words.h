// What is on a point, in the words a screen reader speaks: the column first,
// then the row, each counted from 1 at the top left, as Go teachers read
// small boards ("盤1 3の4 黒石").
#pragma once

#include <string>

#include "model/diagram.h"
#include "model/editing.h"
#include "model/editing_session.h"

namespace kelmo {

// 空き, 黒石, 白石, 星; a numbered stone 黒 N / 白 N (odd N black); an answer
// mark 解答 and then 黒 N / 白 N, 黒 三角 / 白 三角, or its letter or kana
// (解答 ａ), so it never sounds like a printed stone. UTF-8.
std::string PointWords(int code);

// "盤B C の R WORDS" without spaces around の: "盤1 3の4 黒石".
std::string PointDescription(const Diagram& d, PointRef p);

// Where the next braille cell goes, in the same words: to the lower right of
// the point a click there would have set it from ("点字の位置 盤1 3の4 の右下"),
// else in millimetres of the tactile page from the sheet's top-left
// ("点字の位置 左から 24 ミリ 上から 13 ミリ"); "点字の位置なし" before one is set.
std::string WritePositionWords(const Diagram& d, const EditingSession& session);

// The whole board row by row in the same words: "1行 空き 黒石 …。2行 …。".
std::string BoardReading(const Diagram& d, int board);

}  // namespace kelmo
