// Ordinary Japanese (kanji and kana) to the line braille is written from:
// the reading of each word, spaced into words, in the characters the
// braille converter takes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "braille/go_vocabulary.h"
#include "braille/morpheme.h"
#include "braille/vocabulary_index.h"
#include "model/phrase.h"

namespace kelmo {

class MecabTagger;

// IPADIC in UTF-8: of the dictionaries Debian packages it reads the Go
// vocabulary best (生き as the verb, 白番 as one word).
constexpr char kDefaultDictionaryDir[] = "/var/lib/mecab/dic/ipadic-utf8";

struct Reading {
  std::string text;     // the braille reading; see LineReading
  std::string dropped;  // characters left out because braille has none here
  Message error;        // the dictionary cannot be used; text is empty
};

class JapaneseReader {
 public:
  explicit JapaneseReader(std::string dictionaryDir = kDefaultDictionaryDir,
                          Vocabulary vocabulary = GoVocabulary());
  ~JapaneseReader();
  JapaneseReader(const JapaneseReader&) = delete;
  JapaneseReader& operator=(const JapaneseReader&) = delete;

  // One line (line ends are read as spaces). The dictionary is opened on
  // the first call; if it cannot be, every call returns the same error.
  Reading Read(std::string_view line);

 private:
  void SplitOrganisationNames();

  std::string dictionaryDir_;
  VocabularyIndex vocabulary_;
  std::vector<Morpheme> words_;  // of the last line, kept for their room
  std::unique_ptr<MecabTagger> tagger_;
  Message openError_;
  bool opened_ = false;
};

}  // namespace kelmo
