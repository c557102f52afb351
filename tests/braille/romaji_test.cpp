#include "braille/romaji.h"

#include <gtest/gtest.h>

#include <string>

namespace kelmo {
namespace {

TEST(ComposeRomaji, Table) {
  const struct {
    const char* typed;
    bool final;
    const char* kana;
    const char* pending;
  } cases[] = {
      {"aiueo", false, "ｱｲｳｴｵ", ""},
      {"ka", false, "ｶ", ""},
      {"ga", false, "ｶﾞ", ""},
      {"kya", false, "ｷｬ", ""},
      {"shisi", false, "ｼｼ", ""},
      {"chiti", false, "ﾁﾁ", ""},
      {"tsutu", false, "ﾂﾂ", ""},
      {"fuhu", false, "ﾌﾌ", ""},
      {"jajyazya", false, "ｼﾞｬｼﾞｬｼﾞｬ", ""},
      {"pyu", false, "ﾋﾟｭ", ""},
      {"wo", false, "ｦ", ""},
      {"fafifefo", false, "ﾌｧﾌｨﾌｪﾌｫ", ""},
      {"vavu", false, "ｳﾞｧｳﾞ", ""},
      {"shechejethi", false, "ｼｪﾁｪｼﾞｪﾃｨ", ""},
      {"dhitwu", false, "ﾃﾞｨﾄｩ", ""},
      // Every spelling, a row of the syllabary at a time
      {"kakikukeko", false, "ｶｷｸｹｺ", ""},
      {"kyakyikyukyekyo", false, "ｷｬｷｨｷｭｷｪｷｮ", ""},
      {"kwa", false, "ｸｧ", ""},
      {"cacicuceco", false, "ｶｼｸｾｺ", ""},
      {"qaqiquqeqo", false, "ｸｧｸｨｸｸｪｸｫ", ""},
      {"gagigugego", false, "ｶﾞｷﾞｸﾞｹﾞｺﾞ", ""},
      {"gyagyigyugyegyo", false, "ｷﾞｬｷﾞｨｷﾞｭｷﾞｪｷﾞｮ", ""},
      {"gwa", false, "ｸﾞｧ", ""},
      {"sasishisuseso", false, "ｻｼｼｽｾｿ", ""},
      {"syasyisyusyesyo", false, "ｼｬｼｨｼｭｼｪｼｮ", ""},
      {"shashushesho", false, "ｼｬｼｭｼｪｼｮ", ""},
      {"zazizuzezo", false, "ｻﾞｼﾞｽﾞｾﾞｿﾞ", ""},
      {"zyazyizyuzyezyo", false, "ｼﾞｬｼﾞｨｼﾞｭｼﾞｪｼﾞｮ", ""},
      {"jajijujejo", false, "ｼﾞｬｼﾞｼﾞｭｼﾞｪｼﾞｮ", ""},
      {"jyajyijyujyejyo", false, "ｼﾞｬｼﾞｨｼﾞｭｼﾞｪｼﾞｮ", ""},
      {"tatichitutsuteto", false, "ﾀﾁﾁﾂﾂﾃﾄ", ""},
      {"tyatyityutyetyo", false, "ﾁｬﾁｨﾁｭﾁｪﾁｮ", ""},
      {"chachuchecho", false, "ﾁｬﾁｭﾁｪﾁｮ", ""},
      {"cyacyicyucyecyo", false, "ﾁｬﾁｨﾁｭﾁｪﾁｮ", ""},
      {"tsatsitsetso", false, "ﾂｧﾂｨﾂｪﾂｫ", ""},
      {"thathithuthetho", false, "ﾃｬﾃｨﾃｭﾃｪﾃｮ", ""},
      {"twatwitwutwetwo", false, "ﾄｧﾄｨﾄｩﾄｪﾄｫ", ""},
      {"dadidudedo", false, "ﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞ", ""},
      {"dyadyidyudyedyo", false, "ﾁﾞｬﾁﾞｨﾁﾞｭﾁﾞｪﾁﾞｮ", ""},
      {"dhadhidhudhedho", false, "ﾃﾞｬﾃﾞｨﾃﾞｭﾃﾞｪﾃﾞｮ", ""},
      {"dwadwidwudwedwo", false, "ﾄﾞｧﾄﾞｨﾄﾞｩﾄﾞｪﾄﾞｫ", ""},
      {"naninuneno", false, "ﾅﾆﾇﾈﾉ", ""},
      {"nyanyinyunyenyo", false, "ﾆｬﾆｨﾆｭﾆｪﾆｮ", ""},
      {"xnka", false, "ﾝｶ", ""},
      {"hahihufuheho", false, "ﾊﾋﾌﾌﾍﾎ", ""},
      {"hyahyihyuhyehyo", false, "ﾋｬﾋｨﾋｭﾋｪﾋｮ", ""},
      {"fyafyufyo", false, "ﾌｬﾌｭﾌｮ", ""},
      {"babibubebo", false, "ﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞ", ""},
      {"byabyibyubyebyo", false, "ﾋﾞｬﾋﾞｨﾋﾞｭﾋﾞｪﾋﾞｮ", ""},
      {"papipupepo", false, "ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ", ""},
      {"pyapyipyupyepyo", false, "ﾋﾟｬﾋﾟｨﾋﾟｭﾋﾟｪﾋﾟｮ", ""},
      {"vavivuvevo", false, "ｳﾞｧｳﾞｨｳﾞｳﾞｪｳﾞｫ", ""},
      {"vyavyuvyo", false, "ｳﾞｬｳﾞｭｳﾞｮ", ""},
      {"mamimumemo", false, "ﾏﾐﾑﾒﾓ", ""},
      {"myamyimyumyemyo", false, "ﾐｬﾐｨﾐｭﾐｪﾐｮ", ""},
      {"yayiyuyeyo", false, "ﾔｲﾕｲｪﾖ", ""},
      {"rarirurero", false, "ﾗﾘﾙﾚﾛ", ""},
      {"ryaryiryuryeryo", false, "ﾘｬﾘｨﾘｭﾘｪﾘｮ", ""},
      {"wawiwuwewo", false, "ﾜｳｨｳｳｪｦ", ""},
      {"whawhiwhuwhewho", false, "ｳｧｳｨｳｳｪｳｫ", ""},
      {"xaxixuxexo", false, "ｧｨｩｪｫ", ""},
      {"lalilulelo", false, "ｧｨｩｪｫ", ""},
      {"xyaxyuxyolyalyulyo", false, "ｬｭｮｬｭｮ", ""},
      {"xtuxtsultultsu", false, "ｯｯｯｯ", ""},
      {"xwalwaxkaxkelkalke", false, "ﾜﾜｶｹｶｹ", ""},
      // Doubled consonants
      {"kka", false, "ｯｶ", ""},
      {"tcha", false, "ｯﾁｬ", ""},
      {"gakkou", false, "ｶﾞｯｺｳ", ""},
      {"kyatchi", false, "ｷｬｯﾁ", ""},
      {"wwa", false, "ｯﾜ", ""},
      {"kk", false, "ｯ", "k"},
      {"tc", false, "ｯ", "c"},
      // n
      {"nn", false, "ﾝ", ""},
      {"n'a", false, "ﾝｱ", ""},
      {"nna", false, "ﾝｱ", ""},
      {"nya", false, "ﾆｬ", ""},
      {"kanji", false, "ｶﾝｼﾞ", ""},
      {"nka", false, "ﾝｶ", ""},
      {"kon", false, "ｺ", "n"},
      {"kon", true, "ｺﾝ", ""},
      {"ny", false, "", "ny"},
      {"n-", false, "ﾝｰ", ""},
      // Small kana and punctuation
      {"xalaxilu", false, "ｧｧｨｩ", ""},
      {"xyalyo", false, "ｬｮ", ""},
      {"xtultuxtsu", false, "ｯｯｯ", ""},
      {"ti-", false, "ﾁｰ", ""},
      {"thi-", false, "ﾃｨｰ", ""},
      {",.[]/", false, "､｡｢｣･", ""},
      // Upper case reads as lower case
      {"KA", false, "ｶ", ""},
      {"GaKKou", false, "ｶﾞｯｺｳ", ""},
      // What is not romaji passes through
      {"123", false, "123", ""},
      {"a1", false, "ｱ1", ""},
      {"@256@", false, "@256@", ""},
      {"ka#", false, "ｶ#", ""},
      // Unfinished tails wait, or are committed as typed
      {"k", false, "", "k"},
      {"K", false, "", "K"},
      {"ky", false, "", "ky"},
      {"kaxts", false, "ｶ", "xts"},
      {"ky", true, "ky", ""},
      {"K", true, "K", ""},
      {"kyk", false, "ky", "k"},
      {"", false, "", ""},
  };
  for (const auto& c : cases) {
    const RomajiResult r = ComposeRomaji(c.typed, c.final);
    EXPECT_EQ(r.kana, c.kana) << c.typed << (c.final ? " (final)" : "");
    EXPECT_EQ(r.pending, c.pending) << c.typed << (c.final ? " (final)" : "");
  }
}

// What the window shows while typing is never taken back by later keys.
TEST(ComposeRomaji, ShownKanaStaysAsTypingGoesOn) {
  for (const std::string word : {"gakkou", "kyatchi", "konnnichiha", "thi-mu", "vyu", "xtsuka",
                                 "shinbun", "n'ya", "tchotto", "1.5kg", "kyk"}) {
    const std::string whole = ComposeRomaji(word, true).kana;
    for (std::size_t len = 0; len <= word.size(); ++len) {
      const RomajiResult part = ComposeRomaji(word.substr(0, len), false);
      EXPECT_EQ(whole.compare(0, part.kana.size(), part.kana), 0)
          << word << " after " << len << " keys shows " << part.kana;
      EXPECT_EQ(part.kana + std::string(ComposeRomaji(part.pending, true).kana),
                ComposeRomaji(word.substr(0, len), true).kana)
          << word << " after " << len << " keys";
    }
  }
}

}  // namespace
}  // namespace kelmo
