/*
 * Turns typed Latin letters into half-width katakana by taking, at each position, the longest rule
 * of a fixed table that the remaining text starts with. The table is sorted and indexed by first
 * character while compiling, so a lookup scans only one run of neighbouring rules. ComposeRomaji
 * walks the text, asks MatchRules at each step, and falls back to a doubled consonant or to the
 * typed byte itself. No state is kept between calls: a tail that could still grow goes back in
 * pending, and a later call must be given it again.
 */
#include "braille/romaji.h"

#include <array>
#include <cstddef>
#include <iterator>

namespace kelmo {
namespace {

struct RomajiRule {
  std::string_view romaji;
  std::string_view kana;
};

// Hepburn, kunrei and the usual input-method extras. Half-width katakana has
// no small wa or ka/ke, so those give the plain kana.
constexpr RomajiRule kRomaji[] = {
    {"a", "ｱ"}, {"i", "ｲ"}, {"u", "ｳ"}, {"e", "ｴ"}, {"o", "ｵ"},

    {"ka", "ｶ"}, {"ki", "ｷ"}, {"ku", "ｸ"}, {"ke", "ｹ"}, {"ko", "ｺ"},
    {"kya", "ｷｬ"}, {"kyi", "ｷｨ"}, {"kyu", "ｷｭ"}, {"kye", "ｷｪ"}, {"kyo", "ｷｮ"},
    {"kwa", "ｸｧ"},
    {"ca", "ｶ"}, {"ci", "ｼ"}, {"cu", "ｸ"}, {"ce", "ｾ"}, {"co", "ｺ"},
    {"qa", "ｸｧ"}, {"qi", "ｸｨ"}, {"qu", "ｸ"}, {"qe", "ｸｪ"}, {"qo", "ｸｫ"},
    {"ga", "ｶﾞ"}, {"gi", "ｷﾞ"}, {"gu", "ｸﾞ"}, {"ge", "ｹﾞ"}, {"go", "ｺﾞ"},
    {"gya", "ｷﾞｬ"}, {"gyi", "ｷﾞｨ"}, {"gyu", "ｷﾞｭ"}, {"gye", "ｷﾞｪ"}, {"gyo", "ｷﾞｮ"},
    {"gwa", "ｸﾞｧ"},

    {"sa", "ｻ"}, {"si", "ｼ"}, {"shi", "ｼ"}, {"su", "ｽ"}, {"se", "ｾ"}, {"so", "ｿ"},
    {"sya", "ｼｬ"}, {"syi", "ｼｨ"}, {"syu", "ｼｭ"}, {"sye", "ｼｪ"}, {"syo", "ｼｮ"},
    {"sha", "ｼｬ"}, {"shu", "ｼｭ"}, {"she", "ｼｪ"}, {"sho", "ｼｮ"},
    {"za", "ｻﾞ"}, {"zi", "ｼﾞ"}, {"zu", "ｽﾞ"}, {"ze", "ｾﾞ"}, {"zo", "ｿﾞ"},
    {"zya", "ｼﾞｬ"}, {"zyi", "ｼﾞｨ"}, {"zyu", "ｼﾞｭ"}, {"zye", "ｼﾞｪ"}, {"zyo", "ｼﾞｮ"},
    {"ja", "ｼﾞｬ"}, {"ji", "ｼﾞ"}, {"ju", "ｼﾞｭ"}, {"je", "ｼﾞｪ"}, {"jo", "ｼﾞｮ"},
    {"jya", "ｼﾞｬ"}, {"jyi", "ｼﾞｨ"}, {"jyu", "ｼﾞｭ"}, {"jye", "ｼﾞｪ"}, {"jyo", "ｼﾞｮ"},

    {"ta", "ﾀ"}, {"ti", "ﾁ"}, {"chi", "ﾁ"}, {"tu", "ﾂ"}, {"tsu", "ﾂ"}, {"te", "ﾃ"}, {"to", "ﾄ"},
    {"tya", "ﾁｬ"}, {"tyi", "ﾁｨ"}, {"tyu", "ﾁｭ"}, {"tye", "ﾁｪ"}, {"tyo", "ﾁｮ"},
    {"cha", "ﾁｬ"}, {"chu", "ﾁｭ"}, {"che", "ﾁｪ"}, {"cho", "ﾁｮ"},
    {"cya", "ﾁｬ"}, {"cyi", "ﾁｨ"}, {"cyu", "ﾁｭ"}, {"cye", "ﾁｪ"}, {"cyo", "ﾁｮ"},
    {"tsa", "ﾂｧ"}, {"tsi", "ﾂｨ"}, {"tse", "ﾂｪ"}, {"tso", "ﾂｫ"},
    {"tha", "ﾃｬ"}, {"thi", "ﾃｨ"}, {"thu", "ﾃｭ"}, {"the", "ﾃｪ"}, {"tho", "ﾃｮ"},
    {"twa", "ﾄｧ"}, {"twi", "ﾄｨ"}, {"twu", "ﾄｩ"}, {"twe", "ﾄｪ"}, {"two", "ﾄｫ"},
    {"da", "ﾀﾞ"}, {"di", "ﾁﾞ"}, {"du", "ﾂﾞ"}, {"de", "ﾃﾞ"}, {"do", "ﾄﾞ"},
    {"dya", "ﾁﾞｬ"}, {"dyi", "ﾁﾞｨ"}, {"dyu", "ﾁﾞｭ"}, {"dye", "ﾁﾞｪ"}, {"dyo", "ﾁﾞｮ"},
    {"dha", "ﾃﾞｬ"}, {"dhi", "ﾃﾞｨ"}, {"dhu", "ﾃﾞｭ"}, {"dhe", "ﾃﾞｪ"}, {"dho", "ﾃﾞｮ"},
    {"dwa", "ﾄﾞｧ"}, {"dwi", "ﾄﾞｨ"}, {"dwu", "ﾄﾞｩ"}, {"dwe", "ﾄﾞｪ"}, {"dwo", "ﾄﾞｫ"},

    {"na", "ﾅ"}, {"ni", "ﾆ"}, {"nu", "ﾇ"}, {"ne", "ﾈ"}, {"no", "ﾉ"},
    {"nya", "ﾆｬ"}, {"nyi", "ﾆｨ"}, {"nyu", "ﾆｭ"}, {"nye", "ﾆｪ"}, {"nyo", "ﾆｮ"},
    // A lone n waits for what follows; before anything but a vowel, y, n or
    // ' it is ﾝ.
    {"n", "ﾝ"}, {"nn", "ﾝ"}, {"n'", "ﾝ"}, {"xn", "ﾝ"},

    {"ha", "ﾊ"}, {"hi", "ﾋ"}, {"hu", "ﾌ"}, {"fu", "ﾌ"}, {"he", "ﾍ"}, {"ho", "ﾎ"},
    {"hya", "ﾋｬ"}, {"hyi", "ﾋｨ"}, {"hyu", "ﾋｭ"}, {"hye", "ﾋｪ"}, {"hyo", "ﾋｮ"},
    {"fa", "ﾌｧ"}, {"fi", "ﾌｨ"}, {"fe", "ﾌｪ"}, {"fo", "ﾌｫ"},
    {"fya", "ﾌｬ"}, {"fyu", "ﾌｭ"}, {"fyo", "ﾌｮ"},
    {"ba", "ﾊﾞ"}, {"bi", "ﾋﾞ"}, {"bu", "ﾌﾞ"}, {"be", "ﾍﾞ"}, {"bo", "ﾎﾞ"},
    {"bya", "ﾋﾞｬ"}, {"byi", "ﾋﾞｨ"}, {"byu", "ﾋﾞｭ"}, {"bye", "ﾋﾞｪ"}, {"byo", "ﾋﾞｮ"},
    {"pa", "ﾊﾟ"}, {"pi", "ﾋﾟ"}, {"pu", "ﾌﾟ"}, {"pe", "ﾍﾟ"}, {"po", "ﾎﾟ"},
    {"pya", "ﾋﾟｬ"}, {"pyi", "ﾋﾟｨ"}, {"pyu", "ﾋﾟｭ"}, {"pye", "ﾋﾟｪ"}, {"pyo", "ﾋﾟｮ"},
    {"va", "ｳﾞｧ"}, {"vi", "ｳﾞｨ"}, {"vu", "ｳﾞ"}, {"ve", "ｳﾞｪ"}, {"vo", "ｳﾞｫ"},
    {"vya", "ｳﾞｬ"}, {"vyu", "ｳﾞｭ"}, {"vyo", "ｳﾞｮ"},

    {"ma", "ﾏ"}, {"mi", "ﾐ"}, {"mu", "ﾑ"}, {"me", "ﾒ"}, {"mo", "ﾓ"},
    {"mya", "ﾐｬ"}, {"myi", "ﾐｨ"}, {"myu", "ﾐｭ"}, {"mye", "ﾐｪ"}, {"myo", "ﾐｮ"},
    {"ya", "ﾔ"}, {"yi", "ｲ"}, {"yu", "ﾕ"}, {"ye", "ｲｪ"}, {"yo", "ﾖ"},
    {"ra", "ﾗ"}, {"ri", "ﾘ"}, {"ru", "ﾙ"}, {"re", "ﾚ"}, {"ro", "ﾛ"},
    {"rya", "ﾘｬ"}, {"ryi", "ﾘｨ"}, {"ryu", "ﾘｭ"}, {"rye", "ﾘｪ"}, {"ryo", "ﾘｮ"},
    {"wa", "ﾜ"}, {"wi", "ｳｨ"}, {"wu", "ｳ"}, {"we", "ｳｪ"}, {"wo", "ｦ"},
    {"wha", "ｳｧ"}, {"whi", "ｳｨ"}, {"whu", "ｳ"}, {"whe", "ｳｪ"}, {"who", "ｳｫ"},

    {"xa", "ｧ"}, {"xi", "ｨ"}, {"xu", "ｩ"}, {"xe", "ｪ"}, {"xo", "ｫ"},
    {"la", "ｧ"}, {"li", "ｨ"}, {"lu", "ｩ"}, {"le", "ｪ"}, {"lo", "ｫ"},
    {"xya", "ｬ"}, {"xyu", "ｭ"}, {"xyo", "ｮ"}, {"lya", "ｬ"}, {"lyu", "ｭ"}, {"lyo", "ｮ"},
    {"xtu", "ｯ"}, {"xtsu", "ｯ"}, {"ltu", "ｯ"}, {"ltsu", "ｯ"},
    {"xwa", "ﾜ"}, {"lwa", "ﾜ"}, {"xka", "ｶ"}, {"xke", "ｹ"}, {"lka", "ｶ"}, {"lke", "ｹ"},

    {"-", "ｰ"}, {",", "､"}, {".", "｡"}, {"[", "｢"}, {"]", "｣"}, {"/", "･"},
};

constexpr std::size_t kRuleCount = std::size(kRomaji);

// The rules sorted by romaji: those of one first character lie together.
constexpr std::array<RomajiRule, kRuleCount> SortByRomaji() {
  // An insertion sort by neighbouring swaps, simple enough to run in a constant expression. Keys
  // compare by character code, so the punctuation rules come first and "a" follows them.
  std::array<RomajiRule, kRuleCount> t{};
  for (std::size_t k = 0; k < kRuleCount; ++k) {
    t[k] = kRomaji[k];
    for (std::size_t j = k; j > 0 && t[j].romaji < t[j - 1].romaji; --j) {
      const RomajiRule moved = t[j];
      t[j] = t[j - 1];
      t[j - 1] = moved;
    }
  }
  // Equal keys are neighbours after the sort. A throw reached during constant evaluation is a
  // compile error, so a romaji entered twice stops the build.
  for (std::size_t k = 1; k < kRuleCount; ++k)
    if (t[k].romaji == t[k - 1].romaji) throw "romaji given twice";
  return t;
}
constexpr std::array<RomajiRule, kRuleCount> kSorted = SortByRomaji();

constexpr std::string_view kSmallTsu = "ｯ";

// The rules of each first character: [begin, end) in kSorted.
struct Range {
  unsigned short begin = 0;
  unsigned short end = 0;
};

constexpr std::array<Range, 128> IndexByFirstChar() {
  std::array<Range, 128> t{};
  // Walking down from the last rule, the first one met for a character sets end and each later one
  // lowers begin. end is k + 1, so 0 can only mean a character not met yet, and one without rules
  // keeps an empty range. Six punctuation rules sort before "a", the only rule starting with a, so
  // 'a' gets [6, 7).
  for (std::size_t k = kRuleCount; k-- > 0;) {
    Range& r = t[static_cast<unsigned char>(kSorted[k].romaji[0])];
    if (r.end == 0) r.end = static_cast<unsigned short>(k + 1);
    r.begin = static_cast<unsigned short>(k);
  }
  return t;
}
constexpr std::array<Range, 128> kByFirstChar = IndexByFirstChar();

struct Match {
  const RomajiRule* longest = nullptr;  // the longest rule rest starts with
  bool couldGrow = false;               // a longer rule starts with all of rest
};

// In sorted order the rules that rest starts with come first, shortest
// first, then those that start with all of rest; the scan stops there.
Match MatchRules(std::string_view rest) {
  Match m;
  // rest must hold at least one character, and in lower case, as the rules are.
  const unsigned char first = static_cast<unsigned char>(rest[0]);
  if (first >= kByFirstChar.size()) return m;
  for (int k = kByFirstChar[first].begin; k < kByFirstChar[first].end; ++k) {
    const std::string_view romaji = kSorted[k].romaji;
    // Tested before the order check below, because such a rule also sorts after rest. For "n" the
    // rule n is already in longest when "n'" sets couldGrow; for "nk" only n matches, and the scan
    // ends at "nn".
    if (romaji.size() > rest.size() && romaji.compare(0, rest.size(), rest) == 0) {
      m.couldGrow = true;
      break;
    }
    if (rest.compare(0, romaji.size(), romaji) == 0)
      m.longest = &kSorted[k];
    else if (romaji > rest)
      break;
  }
  return m;
}

// "kk", "ss", "tch": the first consonant becomes ｯ. Never n (nn is ﾝ).
bool DoublesConsonant(std::string_view rest) {
  if (rest.size() < 2) return false;
  const char c = rest[0];
  if (c < 'a' || c > 'z' || c == 'n' || std::string_view("aiueo").find(c) != std::string_view::npos)
    return false;
  return rest[1] == c || (c == 't' && rest[1] == 'c');
}

}  // namespace

RomajiResult ComposeRomaji(std::string_view typed, bool final) {
  // The copy is as long as typed, so p is a position in both: rules are matched on lower, while
  // pending and passed-through characters keep the case typed.
  std::string lower(typed);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  RomajiResult r;
  r.kana.reserve(typed.size() * 3);
  for (std::size_t p = 0; p < lower.size();) {
    const std::string_view rest = std::string_view(lower).substr(p);
    const Match m = MatchRules(rest);
    // This must come before the longest match is used, or a lone n would be fixed as ﾝ before "na"
    // could be completed. couldGrow means that all of rest begins a longer rule, so stopping here
    // skips nothing.
    if (!final && m.couldGrow) {
      r.pending.assign(typed.substr(p));
      break;
    }
    if (m.longest != nullptr) {
      r.kana.append(m.longest->kana);
      p += m.longest->romaji.size();
    } else if (DoublesConsonant(rest)) {
      // Only one letter is used up, so the second consonant starts the next syllable: "kka" gives
      // ｯ, then "ka" gives ｶ. For "kk" without final, ｯ is committed and the second k waits in
      // pending.
      r.kana.append(kSmallTsu);
      ++p;
    } else {
      // Going byte by byte keeps UTF-8 sequences whole, since bytes beyond ASCII match no rule.
      // With final set, an unfinished "ky" comes out here as k and then y.
      r.kana.push_back(typed[p]);
      ++p;
    }
  }
  return r;
}

}  // namespace kelmo
