/*
 * Checks how UTF-8 input is folded to the bytes the converter reads. A table pairs inputs with
 * their expected folds, covering each script and several kinds of malformed UTF-8. A random test
 * then checks that nothing outside the accepted byte ranges comes out, whatever goes in.
 */
#include "braille/fold.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "converter_bytes.h"

namespace kelmo {
namespace {

using testing::ConverterBytes;

// One character may become two bytes, as が does with ｶﾞ, and what has no half-width form
// disappears without a substitute. After a broken sequence, decoding goes on at the next possible
// start: in "\xE3あ" only the first byte is lost.
TEST(FoldToConverterBytes, Table) {
  const struct {
    const char* name;
    // Some literals are split, as in "\xBF" "a", because the letters a to f would otherwise be
    // read as part of the hex escape.
    std::string utf8;
    const char* folded;  // half-width katakana stand for their bytes
  } cases[] = {
      {"ASCII kept", "Go 1,000 @256@ \\(~)", "Go 1,000 @256@ \\(~)"},
      {"control characters dropped", "a\tb\nc\rd\x7F\x01", "abcd"},
      {"half-width katakana kept", "ｦｧｯｰｱﾝﾞﾟ｡｢｣､･", "ｦｧｯｰｱﾝﾞﾟ｡｢｣､･"},
      {"full-width ASCII", "！ＡＺａｚ０９＠＼～", "!AZaz09@\\~"},
      {"ideographic space", "ａ　ｂ", "a b"},
      {"hiragana",
       "ぁあぃいぅうぇえぉおかがきぎくぐけげこごさざしじすずせぜそぞただちぢっつづてでとど"
       "なにぬねのはばぱひびぴふぶぷへべぺほぼぽまみむめもゃやゅゆょよらりるれろゎわゐゑをんゔゕゖ",
       "ｧｱｨｲｩｳｪｴｫｵｶｶﾞｷｷﾞｸｸﾞｹｹﾞｺｺﾞｻｻﾞｼｼﾞｽｽﾞｾｾﾞｿｿﾞﾀﾀﾞﾁﾁﾞｯﾂﾂﾞﾃﾃﾞﾄﾄﾞ"
       "ﾅﾆﾇﾈﾉﾊﾊﾞﾊﾟﾋﾋﾞﾋﾟﾌﾌﾞﾌﾟﾍﾍﾞﾍﾟﾎﾎﾞﾎﾟﾏﾐﾑﾒﾓｬﾔｭﾕｮﾖﾗﾘﾙﾚﾛﾜﾜｲｴｦﾝｳﾞｶｹ"},
      {"full-width katakana",
       "ァアィイゥウェエォオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂッツヅテデトド"
       "ナニヌネノハバパヒビピフブプヘベペホボポマミムメモャヤュユョヨラリルレロヮワヰヱヲンヴヵヶヷヸヹヺ",
       "ｧｱｨｲｩｳｪｴｫｵｶｶﾞｷｷﾞｸｸﾞｹｹﾞｺｺﾞｻｻﾞｼｼﾞｽｽﾞｾｾﾞｿｿﾞﾀﾀﾞﾁﾁﾞｯﾂﾂﾞﾃﾃﾞﾄﾄﾞ"
       "ﾅﾆﾇﾈﾉﾊﾊﾞﾊﾟﾋﾋﾞﾋﾟﾌﾌﾞﾌﾟﾍﾍﾞﾍﾟﾎﾎﾞﾎﾟﾏﾐﾑﾒﾓｬﾔｭﾕｮﾖﾗﾘﾙﾚﾛﾜﾜｲｴｦﾝｳﾞｶｹﾜﾞｲﾞｴﾞｦﾞ"},
      {"Japanese punctuation and marks", "、。「」・ー゛゜", "､｡｢｣･ｰﾞﾟ"},
      {"combining voiced marks", "か\u3099は\u309A", "ｶﾞﾊﾟ"},
      {"yen signs are the backslash", "¥(￥)", "\\(\\)"},
      {"no half-width form: dropped", "漢字Ω€éヽヾ｠\uFFA0😀〜", ""},
      {"stray continuation bytes", "\x80\xBF" "a", "a"},
      {"truncated sequence at the end", "a\xE3\x81", "a"},
      {"truncated sequence before a character", "\xE3\x81" "b", "b"},
      {"bad lead resynchronises on the next sequence", "\xE3あ", "ｱ"},
      {"overlong encoding", "\xC0\xAF\xE0\x80\xAF", ""},
      {"surrogate", "\xED\xA0\x80" "c", "c"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80" "d", "d"},
      {"invalid lead bytes", "\xF5\xFE\xFF" "e", "e"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FoldToConverterBytes(c.utf8), ConverterBytes(c.folded)) << c.name;
}

// Whatever comes in, only the converter's single bytes come out.
TEST(FoldToConverterBytes, NeverProducesOtherBytes) {
  std::mt19937 rng(932);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(0, 40);
  // Odd rounds put two lead bytes in front: E3 81 opens U+3040 to U+307F and EF BD opens U+FF40 to
  // U+FF7F, whenever the random byte after them is a continuation byte.
  for (int round = 0; round < 20000; ++round) {
    std::string in;
    for (int k = length(rng); k > 0; --k) in.push_back(static_cast<char>(byte(rng)));
    // Bias towards the U+3000 and U+FF00 blocks, where the folds live.
    if (round % 2) in.insert(0, round % 4 == 1 ? "\xE3\x81" : "\xEF\xBD");
    // Unsigned, so that bytes from 0x80 up compare as positive numbers.
    for (unsigned char b : FoldToConverterBytes(in))
      ASSERT_TRUE((b >= 0x20 && b <= 0x7E) || (b >= 0xA1 && b <= 0xDF))
          << "byte " << int(b) << " from round " << round;
  }
}

}  // namespace
}  // namespace kelmo
