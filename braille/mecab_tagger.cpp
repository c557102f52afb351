#include "braille/mecab_tagger.h"

#include <mecab.h>
#include <sys/stat.h>

#include <cctype>
#include <iterator>

#include "braille/fold.h"
#include "model/shared_library.h"

namespace kelmo {
namespace {

constexpr Phrase kCannotOpenDictionary{"cannot open the reading dictionary %1",
                                       "読みの辞書（%1）を開けませんでした。"};
constexpr Phrase kNoMecab{"MeCab (libmecab.so.2), which reads Japanese, is not installed",
                          "読みに使う MeCab（libmecab.so.2）が見つかりませんでした。"};
constexpr Phrase kDictionaryNotUtf8{"the reading dictionary %1 is not in UTF-8",
                                    "読みの辞書（%1）の文字コードが UTF-8 ではありません。"};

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

struct NamedClass {
  std::string_view name;
  WordClass word;
};
constexpr NamedClass kWordClasses[] = {
    {"名詞", WordClass::Noun},       {"動詞", WordClass::Verb},       {"形容詞", WordClass::Adjective},
    {"助詞", WordClass::Particle},   {"助動詞", WordClass::Auxiliary}, {"接頭詞", WordClass::Prefix},
    {"記号", WordClass::Symbol},
};

WordClass WordClassOf(std::string_view partOfSpeech) {
  for (const NamedClass& c : kWordClasses)
    if (c.name == partOfSpeech) return c.word;
  return WordClass::Other;
}

// "名詞,一般,*,*,*,*,黒,クロ,クロ": part of speech, three subdivisions,
// conjugation type, conjugated form, base, reading, pronunciation. Words the
// dictionary does not know stop after the base; what they lack is empty.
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
  // A word written over one of an earlier line keeps nothing of it.
  while (++k < std::size(fields))
    if (fields[k]) fields[k]->clear();
  m.word = WordClassOf(m.pos[0]);
  if (m.reading == "*") m.reading.clear();
  if (m.pronunciation == "*") m.pronunciation.clear();
}

// MeCab reads a run of letters, digits, katakana or one kind of symbol as
// unknown words of every length it can group: time grows with the square of
// the run. Longer runs go to it in pieces of this many characters, and the
// unknown words of a run that was cut are one word again, the whole run.
constexpr std::size_t kLongestRunPiece = 256;

// Kinds of characters MeCab groups into one unknown word; 0 for hiragana and
// kanji, which it never groups.
int GroupingKind(char32_t c) {
  if ((c >= U'ぁ' && c <= U'ゟ') || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF)) return 0;
  const char32_t narrow = (c >= 0xFF01 && c <= 0xFF5E) ? c - 0xFEE0 : c;
  if ((narrow >= U'a' && narrow <= U'z') || (narrow >= U'A' && narrow <= U'Z')) return 1;
  if (narrow >= U'0' && narrow <= U'9') return 2;
  if ((c >= U'ァ' && c <= U'ヿ') || (c >= 0xFF66 && c <= 0xFF9F)) return 3;
  return 4 + static_cast<int>(c);  // any other character: a run of it alone
}

// The piece of a line that starts at start: it ends at the line's end, or
// where a run of one kind goes past kLongestRunPiece characters; then
// runStart is where that run began.
struct Piece {
  std::size_t end;
  std::size_t runStart;
  bool cutInRun;
};

Piece NextPiece(std::string_view line, std::size_t start) {
  int kind = 0;
  std::size_t run = 0, runStart = start;
  for (std::size_t pos = start; pos < line.size();) {
    const std::size_t at = pos;
    const int next = GroupingKind(DecodeUtf8(line, pos));
    if (next == 0 || next != kind) {
      run = 0;
      runStart = at;
    }
    kind = next;
    if (kind != 0 && ++run > kLongestRunPiece) return {at, runStart, true};
  }
  return {line.size(), runStart, false};
}

}  // namespace

// The part of MeCab's C interface the tagger calls, from the loaded library.
struct MecabTagger::Library {
  SharedLibrary so{"libmecab.so.2"};
  decltype(&mecab_model_new) modelNew = nullptr;
  decltype(&mecab_model_destroy) modelDestroy = nullptr;
  decltype(&mecab_model_dictionary_info) dictionaryInfo = nullptr;
  decltype(&mecab_model_new_tagger) newTagger = nullptr;
  decltype(&mecab_destroy) taggerDestroy = nullptr;
  decltype(&mecab_model_new_lattice) newLattice = nullptr;
  decltype(&mecab_lattice_destroy) latticeDestroy = nullptr;
  decltype(&mecab_lattice_set_sentence2) setSentence = nullptr;
  decltype(&mecab_parse_lattice) parse = nullptr;
  decltype(&mecab_lattice_get_bos_node) bosNode = nullptr;

  // Null when the library or one of its functions is missing.
  static std::unique_ptr<Library> Load() {
    auto library = std::make_unique<Library>();
    const auto find = [&library](auto& function, const char* name) { return library->so.Find(function, name); };
    const bool complete = find(library->modelNew, "mecab_model_new") &&
                          find(library->modelDestroy, "mecab_model_destroy") &&
                          find(library->dictionaryInfo, "mecab_model_dictionary_info") &&
                          find(library->newTagger, "mecab_model_new_tagger") &&
                          find(library->taggerDestroy, "mecab_destroy") &&
                          find(library->newLattice, "mecab_model_new_lattice") &&
                          find(library->latticeDestroy, "mecab_lattice_destroy") &&
                          find(library->setSentence, "mecab_lattice_set_sentence2") &&
                          find(library->parse, "mecab_parse_lattice") &&
                          find(library->bosNode, "mecab_lattice_get_bos_node");
    return complete ? std::move(library) : nullptr;
  }
};

std::unique_ptr<MecabTagger> MecabTagger::Open(const std::string& dictionaryDir, Message& error) {
  // MeCab reads a few files of the folder without checking all of them
  // first; a folder without them is refused here, with our own message.
  for (const char* file : {"dicrc", "sys.dic", "matrix.bin", "char.bin", "unk.dic"}) {
    if (!IsRegularFile(dictionaryDir + "/" + file)) {
      error = Message(kCannotOpenDictionary, {dictionaryDir});
      return nullptr;
    }
  }
  std::unique_ptr<Library> mecab = Library::Load();
  if (!mecab) {
    error = Message(kNoMecab);
    return nullptr;
  }
  // No resource file: the system's mecabrc must not choose anything.
  std::string dicdir = dictionaryDir;
  char arg0[] = "kelmo", r[] = "-r", devnull[] = "/dev/null", d[] = "-d";
  char* argv[] = {arg0, r, devnull, d, dicdir.data(), nullptr};
  mecab_model_t* model = mecab->modelNew(5, argv);
  if (!model) {
    error = Message(kCannotOpenDictionary, {dictionaryDir});
    return nullptr;
  }
  const mecab_dictionary_info_t* info = mecab->dictionaryInfo(model);
  if (!info || !IsUtf8Name(info->charset)) {
    mecab->modelDestroy(model);
    error = Message(kDictionaryNotUtf8, {dictionaryDir});
    return nullptr;
  }
  mecab_t* tagger = mecab->newTagger(model);
  mecab_lattice_t* lattice = mecab->newLattice(model);
  if (!tagger || !lattice) {
    if (lattice) mecab->latticeDestroy(lattice);
    if (tagger) mecab->taggerDestroy(tagger);
    mecab->modelDestroy(model);
    error = Message(kCannotOpenDictionary, {dictionaryDir});
    return nullptr;
  }
  return std::unique_ptr<MecabTagger>(new MecabTagger(std::move(mecab), model, tagger, lattice));
}

MecabTagger::MecabTagger(std::unique_ptr<Library> library, mecab_model_t* model, mecab_t* tagger,
                         mecab_lattice_t* lattice)
    : library_(std::move(library)), model_(model), tagger_(tagger), lattice_(lattice) {}

MecabTagger::~MecabTagger() {
  library_->latticeDestroy(lattice_);
  library_->taggerDestroy(tagger_);
  library_->modelDestroy(model_);
}

bool MecabTagger::Analyse(std::string_view line, std::vector<Morpheme>& out) {
  // The words of earlier lines are written over, keeping the room of their
  // strings: no line pays for growing the list again.
  std::size_t n = 0;
  const char* run = nullptr;       // where a run that was cut begins; null when none
  const char* lastEnd = nullptr;   // where the last word ends
  bool lastJoinable = false;       // the last word is an unknown word of that run
  std::size_t start = 0;
  do {
    const Piece piece = NextPiece(line, start);
    if (piece.cutInRun && !run) run = line.data() + piece.runStart;
    library_->setSentence(lattice_, line.data() + start, piece.end - start);
    if (!library_->parse(tagger_, lattice_)) {
      out.clear();
      return false;
    }
    for (const mecab_node_t* node = library_->bosNode(lattice_); node; node = node->next) {
      if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
      const bool inRun = run && node->stat == MECAB_UNK_NODE && node->surface >= run &&
                         node->rlength == node->length;
      if (inRun && lastJoinable && node->surface == lastEnd) {
        out[n - 1].surface.append(node->surface, node->length);
      } else {
        if (run && node->surface >= run && !inRun && !piece.cutInRun) run = nullptr;  // that run is over
        if (n == out.size()) out.emplace_back();
        Morpheme& m = out[n++];
        m.surface.assign(node->surface, node->length);
        m.spaceBefore = node->rlength > node->length;
        FillFeatures(node->feature ? node->feature : "", m);
      }
      lastEnd = node->surface + node->length;
      lastJoinable = inRun;
    }
    start = piece.end;
  } while (start < line.size());
  out.resize(n);
  return true;
}

}  // namespace kelmo
