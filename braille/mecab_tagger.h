// The morphological analyser: MeCab over one IPADIC-format dictionary, opened
// by its folder so that the result does not depend on the system's default.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "braille/morpheme.h"

namespace MeCab {
class Model;
class Tagger;
class Lattice;
}  // namespace MeCab

namespace kelmo {

class MecabTagger {
 public:
  // Null, with the reason in error (Japanese, for the user), when the
  // dictionary is missing, unreadable or not UTF-8.
  static std::unique_ptr<MecabTagger> Open(const std::string& dictionaryDir, std::string& error);
  ~MecabTagger();
  MecabTagger(const MecabTagger&) = delete;
  MecabTagger& operator=(const MecabTagger&) = delete;

  // The words of one line, in order. False if MeCab refused the line.
  bool Analyse(std::string_view line, std::vector<Morpheme>& out);

 private:
  MecabTagger(MeCab::Model* model, MeCab::Tagger* tagger, MeCab::Lattice* lattice);
  MeCab::Model* model_;
  MeCab::Tagger* tagger_;
  MeCab::Lattice* lattice_;
};

}  // namespace kelmo
