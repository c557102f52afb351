// What is on a point, in the words a screen reader speaks: the column first,
// then the row, each counted from 1 at the top left, as Go teachers read
// small boards ("盤1 3の4 黒石").
#pragma once

#include <string>

#include "model/diagram.h"
#include "model/editing.h"

namespace kelmo {

// 空き, 黒石, 白石, 星; a numbered stone 黒 N / 白 N (odd N black); an answer
// mark 黒 N / 白 N, 黒 三角 / 白 三角, or its letter or kana. UTF-8.
std::string PointWords(int code);

// "盤B C の R WORDS" without spaces around の: "盤1 3の4 黒石".
std::string PointDescription(const Diagram& d, PointRef p);

// The whole board row by row in the same words: "1行 空き 黒石 …。2行 …。".
std::string BoardReading(const Diagram& d, int board);

}  // namespace kelmo
