#include "braille/japanese_reader.h"

#include <utility>

#include "braille/kana.h"
#include "braille/mecab_tagger.h"
#include "braille/reading_rules.h"

namespace kelmo {
namespace {

// Characters: 東京大学 to 大阪市立大学 and a little longer.
constexpr std::size_t kShortestOrganisationName = 4;
constexpr std::size_t kLongestOrganisationName = 12;

// A name the dictionary knows (unknown words, a run of letters say, come as
// organisations too, without a reading).
bool IsOrganisationName(const Morpheme& m) {
  if (m.word != WordClass::Noun || m.pos[1] != "固有名詞" || m.pos[2] != "組織" || m.reading.empty()) return false;
  const std::size_t characters = DecodeUtf8Text(m.surface).size();
  return characters >= kShortestOrganisationName && characters <= kLongestOrganisationName;
}

std::string ReadingOf(const std::vector<Morpheme>& words) {
  std::string reading;
  for (const Morpheme& w : words) reading += w.reading;
  return reading;
}

// The name as two nouns, cut after `characters` characters of its surface
// and `kana` code points of its reading (and its pronunciation, when that
// has the same length).
std::pair<Morpheme, Morpheme> CutName(const Morpheme& name, std::size_t characters, std::size_t kana) {
  const std::u32string surface = DecodeUtf8Text(name.surface);
  const std::u32string reading = DecodeUtf8Text(name.reading);
  const std::u32string said = DecodeUtf8Text(name.pronunciation);
  const bool saidAlike = said.size() == reading.size();
  std::pair<Morpheme, Morpheme> halves{name, name};
  for (Morpheme* half : {&halves.first, &halves.second}) {
    const bool first = half == &halves.first;
    half->pos[1] = "一般";
    half->pos[2] = "*";
    half->surface = EncodeUtf8(first ? surface.substr(0, characters) : surface.substr(characters));
    half->base = half->surface;
    half->reading = EncodeUtf8(first ? reading.substr(0, kana) : reading.substr(kana));
    half->pronunciation = saidAlike ? EncodeUtf8(first ? said.substr(0, kana) : said.substr(kana)) : std::string();
  }
  halves.second.spaceBefore = false;
  return halves;
}

constexpr Phrase kUnreadableLine{"MeCab could not read this line", "この行は読めませんでした。"};

}  // namespace

// The dictionary holds names of organisations whole (東京大学 トウキョウダイガク)
// where braille spaces their parts as any compound's (トーキョー ダイガク): a
// name whose first part is a word of its own that begins its reading is cut
// there into two nouns.
void JapaneseReader::SplitOrganisationNames() {
  std::vector<Morpheme> head;
  for (std::size_t i = 0; i < words_.size(); ++i) {
    if (!IsOrganisationName(words_[i])) continue;
    const std::u32string surface = DecodeUtf8Text(words_[i].surface);
    const std::string& whole = words_[i].reading;
    for (std::size_t k = 2; k + 2 <= surface.size(); ++k) {
      if (!tagger_->Analyse(EncodeUtf8(surface.substr(0, k)), head)) continue;
      const std::string headReading = ReadingOf(head);
      if (headReading.empty() || headReading.size() >= whole.size() || whole.compare(0, headReading.size(), headReading) != 0)
        continue;
      auto [first, second] = CutName(words_[i], k, DecodeUtf8Text(headReading).size());
      words_[i] = std::move(first);
      words_.insert(words_.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(second));
      ++i;
      break;
    }
  }
}

JapaneseReader::JapaneseReader(std::string dictionaryDir, Vocabulary vocabulary)
    : dictionaryDir_(std::move(dictionaryDir)), vocabulary_({vocabulary, WordsWrittenAsTwo()}) {}

JapaneseReader::~JapaneseReader() = default;

Reading JapaneseReader::Read(std::string_view line) {
  Reading result;
  if (!opened_) {
    opened_ = true;
    tagger_ = MecabTagger::Open(dictionaryDir_, openError_);
  }
  if (!tagger_) {
    result.error = openError_;
    return result;
  }
  if (!tagger_->Analyse(PrepareForAnalysis(line), words_)) {
    result.error = Message(kUnreadableLine);
    return result;
  }
  SplitOrganisationNames();
  LineReading reading = ReadMorphemes(words_, vocabulary_);
  result.text = std::move(reading.text);
  result.dropped = std::move(reading.dropped);
  return result;
}

}  // namespace kelmo
