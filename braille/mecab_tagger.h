// The morphological analyser: MeCab over one IPADIC-format dictionary, opened
// by its folder so that the result does not depend on the system's default.
// The library itself is loaded when a tagger is first opened, so the programs
// that never read Japanese (and the editor's start) do not pay for it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "braille/morpheme.h"
#include "model/phrase.h"

struct mecab_model_t;
struct mecab_t;
struct mecab_lattice_t;

namespace kelmo {

class MecabTagger {
 public:
  // Null, with the reason in error, when the dictionary is missing,
  // unreadable or not UTF-8.
  static std::unique_ptr<MecabTagger> Open(const std::string& dictionaryDir, Message& error);
  ~MecabTagger();
  MecabTagger(const MecabTagger&) = delete;
  MecabTagger& operator=(const MecabTagger&) = delete;

  // The words of one line, in order. False if MeCab refused the line.
  bool Analyse(std::string_view line, std::vector<Morpheme>& out);

 private:
  struct Library;
  MecabTagger(std::unique_ptr<Library> library, mecab_model_t* model, mecab_t* tagger, mecab_lattice_t* lattice);
  std::unique_ptr<Library> library_;
  mecab_model_t* model_;
  mecab_t* tagger_;
  mecab_lattice_t* lattice_;
};

}  // namespace kelmo
