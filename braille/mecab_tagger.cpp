#include "braille/mecab_tagger.h"

#include <mecab.h>
#include <sys/stat.h>

#include <cctype>
#include <iterator>

namespace kelmo {
namespace {

std::string OpenFailure(const std::string& dir) {
  return "読みの辞書（" + dir + "）を開けませんでした。";
}

// "utf-8", "UTF8" ...: what dictionaries write in their header.
bool IsUtf8Name(const char* charset) {
  if (!charset) return false;
  std::string name;
  for (const char* c = charset; *c; ++c)
    if (*c != '-') name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*c))));
  return name == "utf8";
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// "名詞,一般,*,*,*,*,黒,クロ,クロ": part of speech, three subdivisions,
// conjugation type, conjugated form, base, reading, pronunciation. Words the
// dictionary does not know stop after the base.
void FillFeatures(std::string_view feature, Morpheme& m) {
  std::string* fields[] = {&m.pos[0], &m.pos[1], &m.pos[2],   &m.pos[3],        nullptr,
                           &m.inflection, &m.base, &m.reading, &m.pronunciation};
  std::size_t k = 0;
  for (std::size_t start = 0; k < std::size(fields); ++k) {
    const std::size_t comma = feature.find(',', start);
    const std::string_view field = feature.substr(start, comma == std::string_view::npos ? comma : comma - start);
    if (fields[k]) fields[k]->assign(field);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (m.reading == "*") m.reading.clear();
  if (m.pronunciation == "*") m.pronunciation.clear();
}

}  // namespace

std::unique_ptr<MecabTagger> MecabTagger::Open(const std::string& dictionaryDir, std::string& error) {
  // MeCab reads a few files of the folder without checking all of them
  // first; a folder without them is refused here, with our own message.
  for (const char* file : {"dicrc", "sys.dic", "matrix.bin", "char.bin", "unk.dic"}) {
    if (!IsRegularFile(dictionaryDir + "/" + file)) {
      error = OpenFailure(dictionaryDir);
      return nullptr;
    }
  }
  // No resource file: the system's mecabrc must not choose anything.
  std::string dicdir = dictionaryDir;
  char arg0[] = "kelmo", r[] = "-r", devnull[] = "/dev/null", d[] = "-d";
  char* argv[] = {arg0, r, devnull, d, dicdir.data(), nullptr};
  MeCab::Model* model = MeCab::createModel(5, argv);
  if (!model) {
    error = OpenFailure(dictionaryDir);
    return nullptr;
  }
  const MeCab::DictionaryInfo* info = model->dictionary_info();
  if (!info || !IsUtf8Name(info->charset)) {
    MeCab::deleteModel(model);
    error = "読みの辞書（" + dictionaryDir + "）の文字コードが UTF-8 ではありません。";
    return nullptr;
  }
  MeCab::Tagger* tagger = model->createTagger();
  MeCab::Lattice* lattice = model->createLattice();
  if (!tagger || !lattice) {
    if (lattice) MeCab::deleteLattice(lattice);
    if (tagger) MeCab::deleteTagger(tagger);
    MeCab::deleteModel(model);
    error = OpenFailure(dictionaryDir);
    return nullptr;
  }
  return std::unique_ptr<MecabTagger>(new MecabTagger(model, tagger, lattice));
}

MecabTagger::MecabTagger(MeCab::Model* model, MeCab::Tagger* tagger, MeCab::Lattice* lattice)
    : model_(model), tagger_(tagger), lattice_(lattice) {}

MecabTagger::~MecabTagger() {
  MeCab::deleteLattice(lattice_);
  MeCab::deleteTagger(tagger_);
  MeCab::deleteModel(model_);
}

bool MecabTagger::Analyse(std::string_view line, std::vector<Morpheme>& out) {
  out.clear();
  lattice_->set_sentence(line.data(), line.size());
  if (!tagger_->parse(lattice_)) return false;
  for (const MeCab::Node* node = lattice_->bos_node(); node; node = node->next) {
    if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
    Morpheme m;
    m.surface.assign(node->surface, node->length);
    m.spaceBefore = node->rlength > node->length;
    FillFeatures(node->feature ? node->feature : "", m);
    out.push_back(std::move(m));
  }
  return true;
}

}  // namespace kelmo
