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
    // People are counted the native way; the dictionary says イチニン.
    {"一人", "ヒトリ"},     {"二人", "フタリ"},
};

}  // namespace

Vocabulary GoVocabulary() { return {kGoWords, std::size(kGoWords)}; }

}  // namespace kelmo
