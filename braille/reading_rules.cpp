#include "braille/reading_rules.h"

#include <optional>
#include <string_view>

#include "braille/fold.h"
#include "braille/kana.h"
#include "braille/reading_numbers.h"

namespace kelmo {

bool IsReadingCharacter(char32_t c) {
  return IsKatakana(c) || IsAsciiLetter(c) || IsAsciiDigit(c) ||
         std::u32string_view(U"?!_$ ｡､｢｣.,").find(c) != std::u32string_view::npos;
}

namespace {

// How a word meets the one before it.
enum class Role {
  Word,      // an independent word: a space before it
  Attached,  // particle, auxiliary, suffix, conjugation: joined to what precedes
  Prefix,    // a space before it, and the next word joined to it
  Noun,      // joined to a preceding noun or spaced by the compound rule
  Number,    // like a noun
  Stop,      // ｡ ､ ? !: joined to what precedes, a space after
  Open,      // ｢: a space before, the next word joined
  Close,     // ｣: joined to what precedes
};

struct Token {
  std::u32string kana;
  Role role = Role::Word;
  bool suffix = false;       // a noun suffix, which keeps a compound going
  bool spaceBefore = false;  // the writer put white space before it
};

bool Is(const Morpheme& m, WordClass word, std::string_view pos1 = {}) {
  return m.word == word && (pos1.empty() || m.pos[1] == pos1);
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// How a word meets the one before it, by the parts of speech of both: the
// first rule that matches wins. "" (and WordClass::Other for the word before)
// matches anything.
struct RoleRule {
  WordClass word;                     // of the word
  std::string_view pos1, pos2;
  std::string_view surface, base;
  WordClass prevWord;                 // of the word before; Other: any, or none
  std::string_view prevInflection;    // the word before ends in this form (a prefix: 連用 for 連用形, 連用テ接続 ...)
  int prevAtMostCharacters = 0;       // the word before is this short; 0 any length
  Role role;
};

constexpr RoleRule kRoleRules[] = {
    {WordClass::Auxiliary, "", "", "", "ござる", WordClass::Other, "", 0, Role::Word},  // ありがとう ございます, で ございます
    // する joins a noun of one kanji (察する, 得する often come as one word) and
    // stands apart after longer ones: レンシュー スル, オマチ シマス.
    {WordClass::Verb, "", "", "", "する", WordClass::Noun, "", 1, Role::Attached},
    {WordClass::Verb, "", "", "", "する", WordClass::Noun, "", 0, Role::Word},
    // ない after the く and で forms stands apart (ハヤク ナイ, タベタク ナイ,
    // シズカデ ナイ); after a verb's 未然形 it joins (ウタナイ).
    {WordClass::Auxiliary, "", "", "", "ない", WordClass::Adjective, "連用テ接続", 0, Role::Word},
    {WordClass::Auxiliary, "", "", "", "ない", WordClass::Auxiliary, "連用", 0, Role::Word},
    {WordClass::Particle, "", "", "", "", WordClass::Other, "", 0, Role::Attached},
    {WordClass::Auxiliary, "", "", "", "", WordClass::Other, "", 0, Role::Attached},
    {WordClass::Prefix, "", "", "", "", WordClass::Other, "", 0, Role::Prefix},
    {WordClass::Noun, "接尾", "", "", "", WordClass::Other, "", 0, Role::Attached},
    {WordClass::Noun, "特殊", "", "", "", WordClass::Other, "", 0, Role::Attached},
    {WordClass::Noun, "数", "", "", "", WordClass::Other, "", 0, Role::Number},
    // の and ん of 取るのが, よう of ように join; こと, とき stand apart.
    {WordClass::Noun, "非自立", "", "の", "", WordClass::Other, "", 0, Role::Attached},
    {WordClass::Noun, "非自立", "", "ん", "", WordClass::Other, "", 0, Role::Attached},
    {WordClass::Noun, "非自立", "助動詞語幹", "", "", WordClass::Other, "", 0, Role::Attached},
    {WordClass::Noun, "非自立", "", "", "", WordClass::Other, "", 0, Role::Word},
    {WordClass::Noun, "代名詞", "", "", "", WordClass::Other, "", 0, Role::Word},
    {WordClass::Noun, "", "", "", "", WordClass::Other, "", 0, Role::Noun},
    {WordClass::Verb, "接尾", "", "", "", WordClass::Other, "", 0, Role::Attached},
    {WordClass::Adjective, "接尾", "", "", "", WordClass::Other, "", 0, Role::Attached},
    // Helping verbs join a verb's stem (打ちやすい) and stand apart after て
    // (取って ください) or a noun (ご注意 ください).
    {WordClass::Verb, "非自立", "", "", "", WordClass::Verb, "", 0, Role::Attached},
    {WordClass::Verb, "非自立", "", "", "", WordClass::Adjective, "", 0, Role::Attached},
    {WordClass::Verb, "非自立", "", "", "", WordClass::Auxiliary, "", 0, Role::Attached},
    {WordClass::Adjective, "非自立", "", "", "", WordClass::Verb, "", 0, Role::Attached},
    {WordClass::Adjective, "非自立", "", "", "", WordClass::Adjective, "", 0, Role::Attached},
    {WordClass::Adjective, "非自立", "", "", "", WordClass::Auxiliary, "", 0, Role::Attached},
    {WordClass::Verb, "", "", "", "", WordClass::Verb, "連用", 0, Role::Attached},  // 取り返す
};

bool Matches(std::string_view rule, std::string_view value) { return rule.empty() || rule == value; }

int CharacterCount(std::string_view utf8) {
  int n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

Role RoleOf(const Morpheme& m, const Morpheme* prev) {
  for (const RoleRule& r : kRoleRules) {
    if (r.word != m.word || !Matches(r.pos1, m.pos[1]) || !Matches(r.pos2, m.pos[2]) ||
        !Matches(r.surface, m.surface) || !Matches(r.base, m.base))
      continue;
    if (r.prevWord != WordClass::Other && (!prev || prev->word != r.prevWord)) continue;
    if (!r.prevInflection.empty() && (!prev || !StartsWith(prev->inflection, r.prevInflection))) continue;
    if (r.prevAtMostCharacters && (!prev || CharacterCount(prev->surface) > r.prevAtMostCharacters)) continue;
    return r.role;
  }
  return Role::Word;
}

// Words read by the word after them: 何 is ナン before です, だ, の, で and a
// counter (何手 ナンテ), ナニ otherwise (何を ナニヲ).
struct ReadingBefore {
  std::string_view surface;
  std::u32string_view reading;
  std::string_view nextStarts[3];  // the word after begins so
  bool beforeCounter;              // or is a counter; the word is then read as a number
};
constexpr ReadingBefore kReadingsBefore[] = {
    {"何", U"ナン", {"で", "だ", "の"}, true},
};

// Words read by the word before them: 後 after a verb's past (打った後) is
// アト, as the Go vocabulary reads 黒1の後; ノチ otherwise.
struct ReadingAfter {
  std::string_view surface;
  std::u32string_view reading;
  std::string_view prevSurfaces[2];
};
constexpr ReadingAfter kReadingsAfter[] = {
    {"後", U"アト", {"た", "だ"}},
};

const ReadingAfter* ReadingByWordBefore(const Morpheme& m, const Morpheme* prev) {
  if (!prev) return nullptr;
  for (const ReadingAfter& r : kReadingsAfter)
    if (m.surface == r.surface)
      for (std::string_view before : r.prevSurfaces)
        if (prev->surface == before) return &r;
  return nullptr;
}

bool IsCounter(const Morpheme& m) { return Is(m, WordClass::Noun, "接尾") && m.pos[2] != "人名" && m.pos[2] != "地域"; }

// The reading and whether it counts, for a word of kReadingsBefore; null otherwise.
const ReadingBefore* ReadingByNextWord(const Morpheme& m, const Morpheme* next) {
  if (!next) return nullptr;
  for (const ReadingBefore& r : kReadingsBefore) {
    if (m.surface != r.surface) continue;
    if (r.beforeCounter && IsCounter(*next)) return &r;
    for (std::string_view start : r.nextStarts)
      if (!start.empty() && StartsWith(next->surface, start)) return &r;
  }
  return nullptr;
}

// Small kana, ヵ and ヶ too, written as words of their own (ゎ ヵヶ).
bool IsAllSmallKana(std::string_view utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t c = ToKatakana(DecodeUtf8(utf8, pos));
    if (!IsSmallKana(c) && c != U'ヵ' && c != U'ヶ') return false;
  }
  return !utf8.empty();
}

// The first character of a word, 0 for none; the words' own checks need no copy.
char32_t FirstCharacter(std::string_view utf8) {
  std::size_t pos = 0;
  return utf8.empty() ? 0 : DecodeUtf8(utf8, pos);
}

// Punctuation the converter takes, and its role.
struct Mark {
  char32_t from;
  char32_t to;
  Role role;
};
constexpr Mark kMarks[] = {
    {U'。', U'｡', Role::Stop}, {U'．', U'｡', Role::Stop}, {U'、', U'､', Role::Stop},
    {U'，', U'､', Role::Stop}, {U'？', U'?', Role::Stop}, {U'?', U'?', Role::Stop},
    {U'！', U'!', Role::Stop}, {U'!', U'!', Role::Stop},  {U'「', U'｢', Role::Open},
    {U'『', U'｢', Role::Open}, {U'」', U'｣', Role::Close}, {U'』', U'｣', Role::Close},
};

const Mark* MarkOf(char32_t c) {
  for (const Mark& m : kMarks)
    if (m.from == c) return &m;
  return nullptr;
}

// ASCII ? and ! come as unknown nouns.
bool IsMarkWord(const Morpheme& m) { return !m.surface.empty() && MarkOf(FirstCharacter(m.surface)) != nullptr; }

// The katakana as written, hiragana as katakana, letters and digits as ASCII;
// anything else goes to dropped.
std::u32string SpellOut(std::u32string_view surface, std::string& dropped) {
  std::u32string out;
  for (char32_t c : surface) {
    const char32_t n = Narrow(ToKatakana(c));
    if (IsKatakana(n) || IsAsciiLetter(n) || IsAsciiDigit(n))
      out.push_back(n);
    else
      AppendUtf8(dropped, c);
  }
  return out;
}

// The dictionary's reading with what braille takes from the pronunciation:
// the long-vowel sign where an u- or o-row kana is lengthened by ウ or オ
// (ガッコウ -> ガッコー, オオキイ -> オーキイ), ワ and エ where は and へ are
// said so (コンニチワ). The a-, i- and e-rows keep their vowel (オカアサン,
// センセイ), and verb endings keep their ウ, which the pronunciation keeps too.
std::u32string BrailleReading(const std::u32string& reading, const std::u32string& pronunciation) {
  if (reading.size() != pronunciation.size()) return reading;
  std::u32string out = reading;
  for (std::size_t k = 0; k < out.size(); ++k) {
    const char32_t said = pronunciation[k];
    if (said == out[k]) continue;
    if (said == kLongVowelMark && k > 0 && (out[k] == U'ウ' || out[k] == U'オ')) {
      const char before = VowelOf(reading[k - 1]);
      if (before == 'u' || before == 'o') out[k] = kLongVowelMark;
    } else if ((said == U'ワ' && out[k] == U'ハ') || (said == U'エ' && out[k] == U'ヘ')) {
      out[k] = said;
    }
  }
  return out;
}

std::string SpellOutNoDrops(const std::string& surface) {
  std::string ignored;
  return EncodeUtf8(SpellOut(DecodeUtf8Text(surface), ignored));
}

bool IsAllKatakana(std::u32string_view s) {
  for (char32_t c : s)
    if (!IsKatakana(c)) return false;
  return !s.empty();
}

bool IsAllLatin(std::u32string_view s) {
  for (char32_t c : s)
    if (!IsAsciiLetter(Narrow(c))) return false;
  return !s.empty();
}

std::u32string KanaOfWord(const Morpheme& m, std::string& dropped) {
  const std::u32string surface = DecodeUtf8Text(m.surface);
  if (Is(m, WordClass::Particle) && (m.pos[1] == "係助詞" || m.pos[1] == "格助詞") && m.surface == "は") return U"ワ";
  if (Is(m, WordClass::Particle) && m.pos[1] == "格助詞" && m.surface == "へ") return U"エ";
  if (IsAllKatakana(surface)) return surface;  // katakana words are kept as written
  if (m.reading.empty() || IsAllLatin(surface)) return SpellOut(surface, dropped);  // ＡＢＣ, not エイビーシー
  if (std::optional<std::u32string> counted = CountedWord(surface)) return *counted;
  return BrailleReading(DecodeUtf8Text(m.reading), DecodeUtf8Text(m.pronunciation));
}

bool IsNumber(const Morpheme& m) { return Is(m, WordClass::Noun, "数"); }
bool IsSeparatorWord(const Morpheme& m) {
  const char32_t c = FirstCharacter(m.surface);
  return IsNumberSeparator(c) && m.surface.size() == (c < 0x80 ? 1u : 3u);  // that one character alone
}

void KeepReadingCharacters(std::u32string& kana, std::string& dropped) {
  std::size_t kept = 0;
  for (char32_t c : kana) {
    if (IsReadingCharacter(c))
      kana[kept++] = c;
    else
      AppendUtf8(dropped, c);
  }
  kana.resize(kept);
}

std::vector<Token> Tokenize(const std::vector<Morpheme>& words, const VocabularyIndex& vocabulary, std::string& dropped) {
  std::vector<Token> tokens;
  tokens.reserve(words.size());
  const Morpheme* prev = nullptr;
  for (std::size_t i = 0; i < words.size();) {
    const Morpheme& m = words[i];
    Token t;
    t.spaceBefore = m.spaceBefore;
    t.role = RoleOf(m, prev);
    t.suffix = Is(m, WordClass::Noun, "接尾");
    std::size_t used = 1;
    const VocabularyEntry* entry = nullptr;
    if (const std::size_t n = vocabulary.Match(words, i, &entry)) {
      used = n;
      t.kana = DecodeUtf8Text(entry->reading);
    } else if (IsNumber(m)) {
      // A numeral may come in pieces: 二 十 五, or 1 . 5.
      std::u32string surface, reading;
      while (i + used - 1 < words.size()) {
        const Morpheme& w = words[i + used - 1];
        surface += DecodeUtf8Text(w.surface);
        reading += DecodeUtf8Text(w.reading.empty() ? SpellOutNoDrops(w.surface) : w.reading);
        const std::size_t next = i + used;
        if (next < words.size() && IsNumber(words[next]) && !words[next].spaceBefore) {
          ++used;
        } else if (next + 1 < words.size() && IsSeparatorWord(words[next]) && IsNumber(words[next + 1])) {
          used += 2;
          surface += DecodeUtf8Text(words[next].surface);
        } else {
          break;
        }
      }
      t.kana = KanaOfNumber(surface, reading);
    } else if ((Is(m, WordClass::Symbol) && !IsAllLatin(DecodeUtf8Text(m.surface))) || IsMarkWord(m)) {  // Ａ alone is a 記号
      for (char32_t c : DecodeUtf8Text(m.surface)) {
        if (const Mark* mark = MarkOf(c)) {
          Token p;
          p.kana.push_back(mark->to);
          p.role = mark->role;
          p.spaceBefore = t.spaceBefore;
          tokens.push_back(std::move(p));
        } else {
          AppendUtf8(dropped, c);
        }
      }
      prev = &m;
      ++i;
      continue;
    } else if (const ReadingBefore* byNext = ReadingByNextWord(m, i + 1 < words.size() ? &words[i + 1] : nullptr)) {
      t.kana = byNext->reading;
      if (byNext->beforeCounter && IsCounter(words[i + 1])) t.role = Role::Number;
    } else if (const ReadingAfter* byBefore = ReadingByWordBefore(m, prev)) {
      t.kana = byBefore->reading;
    } else if (const std::optional<std::u32string_view> counter =
                   !tokens.empty() && tokens.back().role == Role::Number && !m.spaceBefore
                       ? CounterAfterNumber(m.surface)
                       : std::nullopt) {
      t.kana = *counter;
      t.role = Role::Attached;
    } else if (IsAllSmallKana(m.surface)) {
      t.kana = SpellOut(DecodeUtf8Text(m.surface), dropped);  // がぁ: the small kana belongs to the kana before
      t.role = Role::Attached;
    } else if (Is(m, WordClass::Auxiliary) && m.surface == "う" && !tokens.empty() && !tokens.back().kana.empty() &&
               VowelOf(tokens.back().kana.back()) == 'o') {
      t.kana.push_back(kLongVowelMark);  // 行こう イコー, でしょう デショー
    } else {
      t.kana = KanaOfWord(m, dropped);
      if (!tokens.empty() && tokens.back().role == Role::Number && t.role == Role::Attached && !m.spaceBefore)
        if (std::optional<std::u32string> day = NativeDayCount(tokens.back().kana, t.kana)) t.kana = *day;
    }
    prev = &words[i + used - 1];
    i += used;
    KeepReadingCharacters(t.kana, dropped);  // the dictionary's readings too
    if (t.role == Role::Noun && !t.kana.empty() && IsAsciiDigit(t.kana.front())) t.role = Role::Number;  // 三子 3シ
    if (!t.kana.empty()) tokens.push_back(std::move(t));
  }
  return tokens;
}

// ---- spacing and the converter's signs ----

bool IsLinkedAfterDigit(char32_t c) {
  return std::u32string_view(U"アイウエオラリルレロ").find(c) != std::u32string_view::npos;
}

// A digit followed by a kana of the ア or ラ row, or a Latin word followed
// by kana, would read as more of the number or the word: the linking sign
// goes between. A run of Latin letters opens with the foreign-letter sign.
std::u32string AddSigns(const std::u32string& text) {
  std::u32string out;
  out.reserve(text.size() + 8);
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char32_t c = text[k];
    const char32_t before = k > 0 ? text[k - 1] : 0;
    if (IsAsciiLetter(c) && !IsAsciiLetter(before)) out.push_back(U'$');
    if ((IsAsciiDigit(before) && IsLinkedAfterDigit(c)) || (IsAsciiLetter(before) && IsKatakana(c)))
      out.push_back(U'_');
    out.push_back(c);
  }
  return out;
}

std::u32string JoinWords(const std::vector<Token>& tokens) {
  std::u32string out;
  bool started = false;
  bool afterStop = false;
  bool joinNext = false;   // after a prefix or an opening bracket
  bool inCompound = false; // the last word was a noun, a number or a suffix of one
  int compoundMorae = 0;   // morae since the last space in that compound
  for (const Token& t : tokens) {
    const int morae = MoraCount(t.kana);
    bool space;
    switch (t.role) {
      case Role::Attached:
        space = afterStop;
        break;
      case Role::Stop:
      case Role::Close:
        space = false;
        break;
      case Role::Noun:
      case Role::Number:
        if (joinNext)
          space = false;
        else if (inCompound && !afterStop && t.role == Role::Noun)  // parts of three morae or more stand apart
          space = compoundMorae >= 3 && morae >= 3;
        else  // a number opens a word of its own (ゴゴ 3ジ), unless after a prefix (ダイ3モン)
          space = true;
        break;
      default:
        space = !joinNext;
        break;
    }
    if (t.spaceBefore && t.role != Role::Stop && t.role != Role::Close) space = true;
    if (!started) space = false;
    if (space) out.push_back(U' ');
    out += t.kana;

    const bool noun = t.role == Role::Noun || t.role == Role::Number || t.role == Role::Prefix;
    if (noun || (t.suffix && inCompound))
      compoundMorae = (space || !inCompound) ? morae : compoundMorae + morae;
    inCompound = noun || (t.suffix && inCompound);
    joinNext = t.role == Role::Prefix || t.role == Role::Open;
    afterStop = t.role == Role::Stop;
    started = true;
  }
  return out;
}

}  // namespace

LineReading ReadMorphemes(const std::vector<Morpheme>& words, const VocabularyIndex& vocabulary) {
  LineReading result;
  const std::vector<Token> tokens = Tokenize(words, vocabulary, result.dropped);
  result.text = EncodeUtf8(AddSigns(JoinWords(tokens)));
  return result;
}

}  // namespace kelmo
