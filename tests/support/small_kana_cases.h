// Small kana that make no special sound, as every way of writing braille
// takes them: kelmo braille, kelmo braille --japanese and the braille window.
// None may be lost.
#pragma once

namespace kelmo::testing {

struct SmallKanaCase {
  const char* text;
  const char* cells;          // typed as it is
  const char* japaneseCells;  // read first (--japanese, 漢字かな)
};

inline constexpr SmallKanaCase kSmallKanaCases[] = {
    {"すごいねぇ", "1456 5 246 12 1234 124", "1456 5 246 12 1234 124"},
    {"ねぇ、あぁ", "1234 124 56 1 1", "1234 124 56 0 1 1"},
    {"かぁ", "16 1", "16 1"},
    {"がぁ", "5 16 1", "5 16 1"},
    {"あゃ", "1 34", "1 34"},
    {"ぁ", "1", "1"},
    {"ゎヵヶ", "3 16 1246", "3 16 1246"},
    {"ﾈｪ", "1234 124", "1234 124"},
    {"ファイル", "26 136 12 145", "26 136 12 145"},  // a special sound stays one
};

}  // namespace kelmo::testing
