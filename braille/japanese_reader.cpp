#include "braille/japanese_reader.h"

#include <vector>

#include "braille/kana.h"
#include "braille/mecab_tagger.h"
#include "braille/reading_rules.h"

namespace kelmo {

JapaneseReader::JapaneseReader(std::string dictionaryDir, Vocabulary vocabulary)
    : dictionaryDir_(std::move(dictionaryDir)), vocabulary_(vocabulary) {}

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
  std::vector<Morpheme> words;
  if (!tagger_->Analyse(PrepareForAnalysis(line), words)) {
    result.error = "この行は読めませんでした。";
    return result;
  }
  LineReading reading = ReadMorphemes(words, vocabulary_);
  result.text = std::move(reading.text);
  result.dropped = std::move(reading.dropped);
  return result;
}

}  // namespace kelmo
