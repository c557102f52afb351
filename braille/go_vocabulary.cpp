#include "braille/go_vocabulary.h"

#include <iterator>

namespace kelmo {
namespace {

constexpr VocabularyEntry kGoWords[] = {
    {"黒先", "クロセン"},   {"白先", "シロセン"},   {"黒番", "クロバン"},   {"白番", "シロバン"},
    {"先手", "センテ"},     {"後手", "ゴテ"},       {"詰碁", "ツメゴ"},     {"死活", "シカツ"},
    {"手筋", "テスジ"},     {"生き", "イキ"},       {"死に", "シニ"},       {"黒死", "クロシ"},
    {"白死", "シロシ"},     {"黒活", "クロカツ"},   {"白活", "シロカツ"},   {"劫", "コー"},
    {"コウ", "コー"},       {"セキ", "セキ"},       {"眼", "メ"},           {"一眼", "1ガン"},
    {"二眼", "2ガン"},      {"欠け目", "カケメ"},   {"中手", "ナカデ"},     {"隅", "スミ"},
    {"辺", "ヘン"},         {"中央", "チューオー"}, {"正解", "セイカイ"},   {"失敗", "シッパイ"},
    {"変化", "ヘンカ"},     {"参考図", "サンコーズ"}, {"黒石", "クロイシ"}, {"白石", "シロイシ"},
    // Places on the board and other terms the dictionary reads the everyday way.
    {"上辺", "ジョーヘン"}, {"右上", "ミギウエ"},   {"右下", "ミギシタ"},   {"三々", "サンサン"},
    {"三三", "サンサン"},   {"高目", "タカモク"},   {"目外し", "メハズシ"}, {"一線", "1セン"},
    {"一間", "1ケン"},      {"目数", "モクスー"},   {"眼形", "ガンケイ"},   {"置き碁", "オキゴ"},
    {"万年コウ", "マンネンコー"}, {"ダメ詰まり", "ダメヅマリ"},
    // Go terms written in katakana but said with a long vowel, as コウ is.
    {"シチョウ", "シチョー"}, {"ボウシ", "ボーシ"}, {"オオゲイマ", "オーゲイマ"}, {"大ゲイマ", "オーゲイマ"},
    {"ホウリコミ", "ホーリコミ"}, {"コウダテ", "コーダテ"},
    // After a move: 黒1の後 is アト, not ノチ.
    {"の後", "ノ アト"},
    // 打つ is read ぶつ in two of its forms; 打つ手 is two words in braille.
    {"打て", "ウテ"},       {"打つ手", "ウツ テ"},
    // People are counted the native way; the dictionary says イチニン.
    {"一人", "ヒトリ"},     {"二人", "フタリ"},
};

// The verb in them (言う, 対する, つく, よる, する) stands apart; the particle
// joins the word before: 劫という手 コート イウ テ. もう is an adverb of its own.
constexpr VocabularyEntry kWordsWrittenAsTwo[] = {
    {"という", "ト イウ"},       {"といった", "ト イッタ"},   {"といって", "ト イッテ"},
    {"について", "ニ ツイテ"},   {"につき", "ニ ツキ"},       {"に対する", "ニ タイスル"},
    {"に対して", "ニ タイシテ"}, {"によって", "ニ ヨッテ"},   {"による", "ニ ヨル"},
    {"にとって", "ニ トッテ"},   {"として", "ト シテ"},       {"において", "ニ オイテ"},
    {"における", "ニ オケル"},   {"とともに", "ト トモニ"},
    {"もう一度", "モー 1ド"},    {"もう少し", "モー スコシ"},
};

}  // namespace

Vocabulary GoVocabulary() { return {kGoWords, std::size(kGoWords)}; }

Vocabulary WordsWrittenAsTwo() { return {kWordsWrittenAsTwo, std::size(kWordsWrittenAsTwo)}; }

}  // namespace kelmo
