#include "braille/japanese_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "braille/convert.h"
#include "braille/dot_notation.h"
#include "braille/fold.h"

namespace kelmo {
namespace {

struct Case {
  const char* text;
  const char* reading;
};

// One reader for the whole program, as the editor and kelmo keep one.
JapaneseReader& Reader() {
  static JapaneseReader reader;
  return reader;
}

void ExpectReadings(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const Reading r = Reader().Read(c.text);
    ASSERT_TRUE(r.error.empty()) << r.error.In(Language::kJapanese) << c.text;
    EXPECT_EQ(r.text, c.reading) << c.text;
  }
}

TEST(JapaneseReading, KanjiReadings) {
  ExpectReadings({
      {"石", "イシ"},
      {"黒石を置く", "クロイシヲ オク"},
      {"手紙", "テガミ"},
      {"お茶を飲む", "オチャヲ ノム"},
  });
}

TEST(JapaneseReading, ParticlesAsPronounced) {
  ExpectReadings({
      {"黒は", "クロワ"},
      {"隅へ打つ", "スミエ ウツ"},
      {"石を", "イシヲ"},
      {"白では", "シロデワ"},
      {"こんにちは", "コンニチワ"},
      {"はい", "ハイ"},      // は that is no particle
      {"部屋へ", "ヘヤエ"},  // へ inside a word stays
  });
}

TEST(JapaneseReading, LongVowels) {
  ExpectReadings({
      {"学校", "ガッコー"},
      {"空気", "クーキ"},
      {"大きい", "オーキイ"},
      {"通る", "トール"},
      {"中央", "チューオー"},
      {"打とう", "ウトー"},          // う of the volitional after an o-row kana
      {"先生", "センセイ"},          // e-row keeps its イ
      {"映画", "エイガ"},
      {"おかあさん", "オカアサン"},  // a-row keeps its ア
      {"おにいさん", "オニイサン"},  // i-row keeps its イ
  });
}

TEST(JapaneseReading, VerbEndings) {
  ExpectReadings({
      {"思う", "オモウ"},
      {"言う", "イウ"},
      {"食う", "クウ"},
      {"打ちます", "ウチマス"},
      {"取られた", "トラレタ"},
      {"失敗しました", "シッパイ シマシタ"},
  });
}

// Each rule of spacing with the words it leaves alone.
TEST(JapaneseReading, SuruStandsApartAfterWordsOfTwoKanjiOrMore) {
  ExpectReadings({
      {"練習する", "レンシュー スル"},
      {"勉強しました", "ベンキョー シマシタ"},
      {"お待ちします", "オマチ シマス"},   // お + a verb's noun form + します
      {"お願いします", "オネガイ シマス"},
      {"ご説明します", "ゴセツメイ シマス"},
      {"察する", "サッスル"},              // one kanji joins
      {"愛する", "アイスル"},
      {"損する", "ソンスル"},
      {"白にする", "シロニ スル"},
  });
}

TEST(JapaneseReading, HelpingWordsAfterTeDeAndKuStandApart) {
  ExpectReadings({
      {"早くない", "ハヤク ナイ"},
      {"食べたくない", "タベタク ナイ"},
      {"静かでない", "シズカデ ナイ"},
      {"読んでいる", "ヨンデ イル"},
      {"見てみる", "ミテ ミル"},
      {"見ていない", "ミテ イナイ"},
      {"打たない", "ウタナイ"},  // ない after a verb's 未然形 joins
      {"取れない", "トレナイ"},
  });
}

TEST(JapaneseReading, WordsTheDictionaryHoldsWholeAreTwoInBraille) {
  ExpectReadings({
      {"もう一度打つ", "モー 1ド ウツ"},
      {"もう少し", "モー スコシ"},
      {"もう一つ", "モー ヒトツ"},  // the dictionary's two words already
      {"劫という手", "コート イウ テ"},
      {"黒について", "クロニ ツイテ"},
      {"白に対して", "シロニ タイシテ"},
      {"先生として", "センセイト シテ"},
      {"黒と白", "クロト シロ"},  // と alone stays a particle
  });
}

TEST(JapaneseReading, ReadingsByTheWordAfterOrBefore) {
  ExpectReadings({
      {"打った後", "ウッタ アト"},
      {"その後", "ソノゴ"},
      {"後で打つ", "アトデ ウツ"},
      {"何でしょう", "ナンデショー"},
      {"何ですか", "ナンデスカ"},
      {"何だろう", "ナンダロー"},
      {"何の石", "ナンノ イシ"},
      {"何手", "ナンテ"},
      {"何を", "ナニヲ"},
      {"何が", "ナニガ"},
      {"何も", "ナニモ"},
  });
}

TEST(JapaneseReading, MonthsAndCountsOfMonths) {
  ExpectReadings({
      {"12月", "12ガツ"},
      {"１２月", "12ガツ"},
      {"十二月", "12ガツ"},
      {"2か月", "2カゲツ"},
      {"2ヶ月", "2カゲツ"},
      {"3カ月", "3カゲツ"},
      {"月が出る", "ツキガ デル"},  // not after a number
  });
}

TEST(JapaneseReading, DaysSaidTheNativeWayAreDigitsAndKa) {
  ExpectReadings({
      {"三日", "3カ"},
      {"3月10日", "3ガツ 10カ"},
      {"二十日", "20カ"},
      {"十四日", "14カ"},
      {"五日間", "5カカン"},
      {"二日目", "2カメ"},
      {"十一日", "11ニチ"},  // the others stay ニチ
      {"一日", "1ニチ"},
      {"日曜日", "ニチヨービ"},
  });
}

TEST(JapaneseReading, OrganisationNamesAreSpacedAsCompounds) {
  ExpectReadings({
      {"東京大学", "トーキョー ダイガク"},
      {"関西棋院", "カンサイ キイン"},
      {"大学", "ダイガク"},
  });
}

TEST(JapaneseReading, ASmallKanaKeepsToTheKanaBefore) {
  ExpectReadings({
      {"ねぇ", "ネェ"},
      {"がぁ", "ガァ"},
      {"すごいねぇ", "スゴイネェ"},
  });
}

TEST(JapaneseReading, WordSpacing) {
  ExpectReadings({
      {"白を取ってください", "シロヲ トッテ クダサイ"},
      {"打っている", "ウッテ イル"},
      {"石を取ることができる", "イシヲ トル コトガ デキル"},
      {"取るのです", "トルノデス"},
      {"かもしれない", "カモ シレナイ"},
      {"打ちやすい", "ウチヤスイ"},
      {"取ってほしい", "トッテ ホシイ"},
      {"ご注意ください", "ゴチューイ クダサイ"},  // a helping verb after a noun stands apart
      {"ご覧ください", "ゴラン クダサイ"},
      {"食べすぎる", "タベスギル"},  // and joins a verb's stem
      {"子供たちが遊ぶ", "コドモタチガ アソブ"},
      {"田中さんと打つ", "タナカサント ウツ"},
      {"おはようございます", "オハヨー ゴザイマス"},
      {"黒 白", "クロ シロ"},  // the writer's own spaces are kept
      {"黒　白", "クロ シロ"},
  });
}

TEST(JapaneseReading, CompoundWords) {
  ExpectReadings({
      {"詰碁問題", "ツメゴ モンダイ"},  // parts of three morae or more each
      {"黒先", "クロセン"},             // a shorter part joins
      {"正解図", "セイカイズ"},
      {"囲碁教室", "イゴキョーシツ"},
      {"第一問", "ダイ1モン"},          // a prefix joins the next word
  });
}

TEST(JapaneseReading, Numbers) {
  ExpectReadings({
      {"三人", "3ニン"},
      {"三目", "3モク"},
      {"二十五手", "25テ"},
      {"百目", "100モク"},
      {"一万二千", "1マン 2000"},  // 万 and 億 in kana, a space before the digits after
      {"3億5千万", "3_オク 5000マン"},
      {"１０，０００円", "1マンエン"},  // no thousands comma in braille
      {"1,000円", "1000_エン"},
      {"12345.6", "1マン 2345.6"},
      {"2,3手", "2,3テ"},            // numbers listed stay two numbers
      {"１の点", "1ノ テン"},
      {"1.5目", "1.5モク"},
      {"一つ", "ヒトツ"},       // native readings stay kana
      {"二人", "フタリ"},
      {"三つの石", "ミッツノ イシ"},
      {"一般の人", "イッパンノ ヒト"},  // no number in it any more
      {"五路盤", "5_ロバン"},   // the linking sign before a ラ-row kana
      {"一位", "1_イ"},         // and before an ア-row kana
      {"三回", "3カイ"},        // but not before others
      {"午後三時に", "ゴゴ 3ジニ"},  // a number opens a word of its own
      {"白石三子", "シロイシ 3シ"},
      {"１２月３０日", "12ガツ 30ニチ"},
  });
}

TEST(JapaneseReading, KatakanaAndLatin) {
  ExpectReadings({
      {"コーヒー", "コーヒー"},
      {"テレビを見る", "テレビヲ ミル"},
      {"Goを打つ", "$Go_ヲ ウツ"},
      {"ＡＢＣ", "$ABC"},
      {"Ａの点", "$A_ノ テン"},  // one full-width letter comes as a symbol
      {"ｼﾛｦ ﾄｯﾃ ｸﾀﾞｻｲ｡", "シロヲ トッテ クダサイ｡"},  // half-width, as the romaji method types
      {"ﾊﾟﾝとｳﾞｧｲｵﾘﾝ", "パント ヴァイオリン"},
      {"Go と 碁", "$Go ト ゴ"},  // the writer's own spaces are kept,
  });
}

TEST(JapaneseReading, Punctuation) {
  ExpectReadings({
      {"黒先。", "クロセン｡"},
      {"黒先、白死。", "クロセン､ シロシ｡"},
      {"「コウ」です", "｢コー｣デス"},
      {"本当？", "ホントー?"},
      {"見て！", "ミテ!"},
      {"どこ?", "ドコ?"},
  });
}

TEST(JapaneseReading, GoVocabularyOverridesTheDictionary) {
  ExpectReadings({
      {"黒先白死", "クロセン シロシ"},
      {"白先黒活", "シロセン クロカツ"},
      {"黒番", "クロバン"},   {"白番", "シロバン"},   {"先手", "センテ"},   {"後手", "ゴテ"},
      {"詰碁", "ツメゴ"},     {"死活", "シカツ"},     {"手筋", "テスジ"},   {"生き", "イキ"},
      {"死に", "シニ"},       {"黒死", "クロシ"},     {"白活", "シロカツ"}, {"劫", "コー"},
      {"コウ", "コー"},       {"セキ", "セキ"},       {"眼", "メ"},         {"一眼", "1ガン"},
      {"二眼", "2ガン"},      {"欠け目", "カケメ"},   {"中手", "ナカデ"},   {"隅", "スミ"},
      {"辺", "ヘン"},         {"中央", "チューオー"}, {"正解", "セイカイ"}, {"失敗", "シッパイ"},
      {"変化", "ヘンカ"},     {"参考図", "サンコーズ"}, {"第3問", "ダイ3モン"},
      {"黒石", "クロイシ"},   {"白石", "シロイシ"},
      {"黒番で白を取る", "クロバンデ シロヲ トル"},
      {"どこに打てば", "ドコニ ウテバ"}, {"打つ手がない", "ウツ テガ ナイ"},
      {"三々に入る", "サンサンニ ハイル"}, {"上辺の黒", "ジョーヘンノ クロ"}, {"万年コウ", "マンネンコー"},
      {"シチョウで取る", "シチョーデ トル"}, {"大ゲイマ", "オーゲイマ"}, {"コウダテ", "コーダテ"},
      {"黒1の後、白2", "クロ 1ノ アト､ シロ 2"}, {"その後", "ソノゴ"},
      {"生きる", "イキル"},  // the verb itself is the dictionary's
  });
}

// The analyser takes long runs of one kind of character in pieces; a run
// still reads as one word, whatever its length.
TEST(JapaneseReading, LongRunsOfOneKindReadAsOneWord) {
  const auto times = [](const std::string& s, int n) {
    std::string out;
    for (int k = 0; k < n; ++k) out += s;
    return out;
  };
  const struct {
    std::string text;
    std::string reading;
  } cases[] = {
      {times("x", 700), "$" + times("x", 700)},
      {"黒" + times("x", 700) + "を取る", "クロ$" + times("x", 700) + "_ヲ トル"},
      {times("ア", 600) + "です", times("ア", 600) + "デス"},
      {times("1", 600) + "目", times("1", 600) + "モク"},
      {times("x", 300) + " " + times("y", 300), "$" + times("x", 300) + " $" + times("y", 300)},
      {times("ab", 40000), "$" + times("ab", 40000)},
  };
  for (const auto& c : cases) EXPECT_EQ(Reader().Read(c.text).text, c.reading) << c.text.substr(0, 20);
}

TEST(JapaneseReading, WhatBrailleCannotWriteIsDroppedAndReported) {
  const Reading r = Reader().Read("黒※白★");
  EXPECT_EQ(r.text, "クロシロ");
  EXPECT_EQ(r.dropped, "※★");
  EXPECT_EQ(Reader().Read("白先").dropped, "");
}

TEST(JapaneseReading, TheReadingHoldsOnlyWhatTheConverterTakes) {
  for (const char* text : {"黒先、白死。「コウ」？", "Ｇｏ１２３と☆ＡＢＣ（黒）", "𠮷野家\tで\r食べる\n"}) {
    const Reading r = Reader().Read(text);
    std::size_t pos = 0;
    while (pos < r.text.size()) {
      const char32_t c = DecodeUtf8(r.text, pos);
      const bool katakana = (c >= U'ァ' && c <= U'ヺ') || c == U'ー';
      const bool ascii = (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
                         c == U'?' || c == U'!' || c == U'_' || c == U'$' || c == U' ' || c == U'.' || c == U',';
      const bool halfWidth = c == U'｡' || c == U'､' || c == U'｢' || c == U'｣';
      EXPECT_TRUE(katakana || ascii || halfWidth) << text << " -> " << r.text;
    }
    EXPECT_EQ(r.text.find("  "), std::string::npos) << r.text;
    EXPECT_NE(r.text.front(), ' ') << r.text;
    EXPECT_NE(r.text.back(), ' ') << r.text;
  }
}

std::string Cells(const std::string& reading) {
  PendingBuffer out;
  ConvertToBraille(FoldToConverterBytes(reading), out);
  EXPECT_FALSE(out.Overflow);
  std::string s;
  for (int k = 0; k < out.PendingCount; ++k) s += (k ? " " : "") + DotNotation(out.PendingCells[k]);
  return s;
}

TEST(JapaneseReading, EndToEndThroughTheConverter) {
  const Case cases[] = {
      {"学校", "5 16 2 246 25"},
      {"黒は", "146 245 3"},
      {"三人", "3456 14 123 356"},
      {"五路盤", "3456 15 36 245 5 136 356"},
      {"Goを", "56 1245 135 36 35"},
      {"白先。", "1256 245 12456 356 256"},
      {"黒 白", "146 245 0 1256 245"},
  };
  for (const Case& c : cases) EXPECT_EQ(Cells(Reader().Read(c.text).text), c.reading) << c.text;
}

TEST(JapaneseReading, AMissingOrBrokenDictionaryIsOneClearError) {
  const std::string broken = ::testing::TempDir() + "/kelmo_broken_dic";
  std::filesystem::create_directories(broken);
  for (const char* file : {"dicrc", "sys.dic", "matrix.bin", "char.bin", "unk.dic"})
    std::ofstream(broken + "/" + file) << "not a dictionary";
  for (const std::string& dir : {std::string("/nonexistent/mecab/dic"), broken}) {
    JapaneseReader reader(dir);
    const Reading first = reader.Read("黒先");
    EXPECT_EQ(first.error.In(Language::kJapanese), "読みの辞書（" + dir + "）を開けませんでした。");
    EXPECT_EQ(first.text, "");
    EXPECT_EQ(reader.Read("白先").error.In(Language::kJapanese), first.error.In(Language::kJapanese));  // and stays so, without retrying
  }
  if (std::filesystem::exists("/var/lib/mecab/dic/ipadic/sys.dic")) {  // EUC-JP: mojibake otherwise
    JapaneseReader eucJp("/var/lib/mecab/dic/ipadic");
    EXPECT_EQ(eucJp.Read("黒").error.In(Language::kJapanese), "読みの辞書（/var/lib/mecab/dic/ipadic）の文字コードが UTF-8 ではありません。");
  }
}

}  // namespace
}  // namespace kelmo
