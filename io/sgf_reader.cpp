/*
 * Reads the raw bytes of a game record into flat tables of nodes, properties and decoded values.
 * The constructor settles the charset for the whole file first, because its byte layout decides
 * which bytes are real brackets. Each Next call goes on from pos_ and appends one tree, sending
 * its values through DecodeValue, which also keeps the score ChooseCharset compares between trial
 * readers. Syntax errors go through Fail, which sets failed_ so that later Next calls stop at
 * once. SgfText and SplitCompose then work on values whose escapes are still in place.
 */
#include "io/sgf_reader.h"

#include "io/sgf_charset.h"
#include "io/shown_text.h"

namespace kelmo {
namespace {

constexpr bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
constexpr bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

// The place of offset in bytes: lines end at "\n", "\r\n" or a lone "\r";
// columns count characters of the file's charset, not bytes.
void PlaceOf(std::string_view bytes, ByteLayout layout, std::size_t offset, int& line, int& column) {
  line = 1;
  column = 1;
  for (std::size_t k = 0; k < offset && k < bytes.size();) {
    const char c = bytes[k];
    if (c == '\n' || (c == '\r' && (k + 1 >= bytes.size() || bytes[k + 1] != '\n'))) {
      ++line;
      column = 1;
    } else if (c != '\r') {
      ++column;
    }
    k += CharacterLength(layout, bytes, k);
  }
}

bool IsAscii(std::string_view bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

constexpr Phrase kUnknownCharset{"the charset \"%1\" is not known; the file was read in another",
                                 "文字コード「%1」は使えないため、ほかの文字コードとして読みました"};
constexpr Phrase kUndecodable{"%2 values are no text in %1 and were read as empty (the first at line %3, column %4)",
                              "文字コード %1 として読めない値が %2 個あり、空にしました（最初は %3 行 %4 列）"};
constexpr Phrase kNoValue{"the property %1 has no value", "プロパティ %1 に値がありません"};
constexpr Phrase kValueNotClosed{"a value is not closed (no \"]\")", "値が閉じていません（「]」がありません）"};
constexpr Phrase kValueTooLarge{"a property value is larger than 1 MB", "プロパティの値が 1 MB を超えています"};
constexpr Phrase kNoGameTree{"not an SGF file (no game tree begins with \"(;\")",
                             "SGF ファイルではありません（「(;」で始まる棋譜がありません）"};
constexpr Phrase kTooManyTrees{"more than %1 game trees", "棋譜が %1 を超えています"};
constexpr Phrase kTreeNotClosed{"a game tree is not closed (no \")\")", "棋譜の木が閉じていません（「)」がありません）"};
constexpr Phrase kNoNodeAfterOpen{"no \";\" after \"(\"", "「(」の後に「;」がありません"};
constexpr Phrase kNodeAfterBranches{"a node \";\" after the branches", "枝の後に節点「;」があります"};
constexpr Phrase kNotSgf{"the character \"%1\" is no SGF", "SGF として読めない文字「%1」があります"};
constexpr Phrase kAtPlace{"line %1, column %2: %3", "%1 行 %2 列: %3"};

}  // namespace

SgfReader::SgfReader(std::string_view bytes) : s_(bytes) {
  if (s_.size() > kSgfFileLimit) {
    failed_ = true;
    error_ = {Message(kSgfTooLarge), 0, 0};
    return;
  }
  // The byte order mark is cut before anything is located, so all offsets count from the byte
  // after it. It does not decide the charset: a declared one still goes first.
  if (s_.size() >= 3 && s_.substr(0, 3) == "\xEF\xBB\xBF") s_.remove_prefix(3);
  const std::string declared = FindCharsetProperty(s_);
  if (!declared.empty()) {
    charset_ = CharsetFromName(declared);
    decoder_ = std::make_unique<TextDecoder>(charset_.iconv);
    if (decoder_->Known()) return;
    warnings_.push_back(Message(kUnknownCharset, {ShownValue(declared)}));
  }
  if (IsValidUtf8(s_)) {
    charset_ = {"UTF-8", ByteLayout::Utf8};
    // No decoder means the bytes are UTF-8 already and are copied as they are. The reset also
    // drops the decoder made for an unknown declared name.
    decoder_.reset();
    return;
  }
  ChooseCharset();
}

// For the trials of ChooseCharset: the charset is given, so nothing is detected and no trial
// starts further trials. The decoder is built from the member charset_, because the parameter has
// been moved from by then.
SgfReader::SgfReader(std::string_view bytes, SgfCharset charset)
    : s_(bytes), charset_(std::move(charset)), decoder_(std::make_unique<TextDecoder>(charset_.iconv)) {}

// Each guess reads the whole file; the one whose values read most like a
// problem's text wins, the earlier one on a tie. A guess the brackets do not
// fit is no guess.
void SgfReader::ChooseCharset() {
  const std::vector<SgfCharset>& guesses = GuessedCharsets();
  // Stands when no guess can read the file; the real read then reports the error under this
  // charset.
  charset_ = guesses.front();
  bool found = false;
  long best = 0;
  for (const SgfCharset& guess : guesses) {
    SgfReader trial(s_, guess);
    SgfCollection scratch;
    while (trial.Next(scratch)) scratch.Clear();
    if (trial.Failed()) continue;
    constexpr long kUndecodableCost = 8;
    // A likelihood of 40 with 3 undecodable values scores 16. Scores may be negative, so found,
    // not best, tells whether there is a guess to beat.
    const long score = trial.Likelihood() - kUndecodableCost * trial.Undecodable();
    if (!found || score > best) {
      found = true;
      best = score;
      charset_ = guess;
    }
  }
  // The trials moved only their own positions, so this reader still starts at the first byte.
  decoder_ = std::make_unique<TextDecoder>(charset_.iconv);
}

std::vector<Message> SgfReader::Warnings() const {
  std::vector<Message> out = warnings_;
  if (undecodable_ > 0) {
    // The place is worked out only here, since PlaceOf scans from the start of the file;
    // DecodeValue keeps just the offset.
    int line, column;
    PlaceOf(s_, charset_.layout, firstUndecodable_, line, column);
    out.push_back(Message(kUndecodable, {charset_.iconv, std::to_string(undecodable_), std::to_string(line),
                                         std::to_string(column)}));
  }
  return out;
}

bool SgfReader::Fail(std::size_t at, Message what) {
  error_.what = std::move(what);
  PlaceOf(s_, charset_.layout, at, error_.line, error_.column);
  failed_ = true;
  return false;
}

void SgfReader::SkipWhite() {
  while (pos_ < s_.size() && IsWhite(s_[pos_])) ++pos_;
}

int SgfReader::NewNode(SgfCollection& c, int parent) {
  const int index = static_cast<int>(c.nodes.size());
  SgfNode node;
  // A node's properties are one run in c.properties, so all of them must be appended before the
  // next node is made.
  node.firstProperty = static_cast<int>(c.properties.size());
  c.nodes.push_back(node);
  if (parent < 0) {
    c.trees.push_back(index);
  } else {
    // Taken after the push_back, which may move the nodes. With children 3 and then 7, firstChild
    // stays 3, node 3 gets nextSibling 7 and lastChild becomes 7.
    SgfNode& p = c.nodes[static_cast<std::size_t>(parent)];
    if (p.firstChild < 0)
      p.firstChild = index;
    else
      c.nodes[static_cast<std::size_t>(p.lastChild)].nextSibling = index;
    p.lastChild = index;
  }
  return index;
}

void SgfReader::DecodeValue(SgfCollection& c, std::size_t from, std::size_t to) {
  const std::string_view raw = s_.substr(from, to - from);
  SgfValue v{static_cast<uint32_t>(from), static_cast<uint32_t>(c.text.size()), 0};
  bool decoded = true;
  // Pure ASCII skips the decoder and adds nothing to the likelihood, so only values with other
  // bytes weigh in the choice of a charset.
  if (IsAscii(raw) || (!decoder_ && IsValidUtf8(raw))) {
    c.text.append(raw);
  } else if (decoder_ && decoder_->Decode(raw, c.text)) {
    likelihood_ += TextLikelihood(std::string_view(c.text).substr(v.offset));
  } else {
    decoded = false;
  }
  // Only the first failure sets the offset. The value is still pushed below, so the property's
  // valueCount stays in step with c.values.
  if (!decoded && undecodable_++ == 0) firstUndecodable_ = from;
  v.length = static_cast<uint32_t>(c.text.size() - v.offset);
  c.values.push_back(v);
}

bool SgfReader::ReadProperty(SgfCollection& c) {
  SgfProperty prop;
  const std::size_t start = pos_;
  while (pos_ < s_.size() && (IsUpper(s_[pos_]) || IsLower(s_[pos_]))) {
    // Older files spell names out ("AddBlack"); only the capitals count.
    if (IsUpper(s_[pos_])) prop.id += s_[pos_];
    ++pos_;
  }
  SkipWhite();
  // The error points at the start of the name, not at the place where the bracket was expected.
  if (pos_ >= s_.size() || s_[pos_] != '[')
    return Fail(start, Message(kNoValue, {ShownValue(s_.substr(start, pos_ - start))}));
  prop.firstValue = static_cast<int>(c.values.size());
  prop.valueCount = 0;
  while (pos_ < s_.size() && s_[pos_] == '[') {
    const std::size_t open = pos_++;
    // Whole characters at a time: a trail byte is never a bracket.
    while (pos_ < s_.size() && s_[pos_] != ']') {
      // Steps onto the escaped character, which the next line passes whole, so "\]" does not close
      // the value. A backslash at the very end of the file leaves pos_ there and is reported as a
      // value not closed.
      if (s_[pos_] == '\\' && ++pos_ >= s_.size()) break;
      pos_ += CharacterLength(charset_.layout, s_, pos_);
    }
    if (pos_ >= s_.size()) return Fail(open, Message(kValueNotClosed));
    // Counts the raw bytes between the brackets: "[abc]" opened at 10 closes at 14, and 14 - 10 -
    // 1 = 3.
    if (pos_ - open - 1 > kSgfValueLimit) return Fail(open, Message(kValueTooLarge));
    DecodeValue(c, open + 1, pos_);
    ++prop.valueCount;
    ++pos_;
    SkipWhite();
  }
  c.properties.push_back(std::move(prop));
  return true;
}

bool SgfReader::Next(SgfCollection& c) {
  if (failed_) return false;
  // Only a view, for ErrorAt: the caller's bytes must outlive both the reader and the collection.
  c.bytes = s_;
  c.layout = charset_.layout;
  // Between game trees anything but "(;" is commentary and skipped.
  std::size_t at = 0;
  while (true) {
    at = s_.find('(', pos_);
    // Running out of "(" is a normal end once a tree has been read, but an error when there was
    // none.
    if (at == std::string_view::npos) {
      pos_ = s_.size();
      if (treeCount_ == 0) return Fail(0, Message(kNoGameTree));
      return false;
    }
    pos_ = at + 1;
    SkipWhite();
    if (pos_ < s_.size() && s_[pos_] == ';') break;
  }
  if (treeCount_ >= kSgfTreeLimit) return Fail(at, Message(kTooManyTrees, {std::to_string(kSgfTreeLimit)}));
  // Each open "(": the node the variation hangs from (-1 for the game tree)
  // and where it opened, for the message when it is never closed.
  struct Open {
    int parent;
    std::size_t at;
  };
  // pos_ is at the root's ";" here and current is -1, so the first pass of the loop makes the
  // root.
  std::vector<Open> open{{-1, at}};
  int current = -1;        // the last node read at this level
  bool afterTree = false;  // a ")" closed a variation of the current sequence
  // In "(;(;)(;))" the root is node 0. The second "(" saves 0 as parent and node 1 hangs from it;
  // its ")" brings current back to 0, so node 2 becomes the sibling of node 1. The last ")"
  // empties the stack and ends the tree.
  while (!open.empty()) {
    SkipWhite();
    if (pos_ >= s_.size()) return Fail(open.front().at, Message(kTreeNotClosed));
    const char ch = s_[pos_];
    if (ch == '(') {
      const std::size_t from = pos_++;
      SkipWhite();
      if (pos_ >= s_.size()) return Fail(open.front().at, Message(kTreeNotClosed));
      // The ";" is only looked at, not passed: the next round reads it and makes the node under
      // current.
      if (s_[pos_] != ';') return Fail(pos_, Message(kNoNodeAfterOpen));
      open.push_back({current, from});
      afterTree = false;
    } else if (ch == ')') {
      current = open.back().parent;
      open.pop_back();
      afterTree = true;
      ++pos_;
    } else if (ch == ';') {
      // After a closed variation only another "(" or a ")" may follow at the same level.
      if (afterTree) return Fail(pos_, Message(kNodeAfterBranches));
      current = NewNode(c, current);
      ++pos_;
      SkipWhite();
      while (pos_ < s_.size() && (IsUpper(s_[pos_]) || IsLower(s_[pos_]))) {
        if (!ReadProperty(c)) return false;
        ++c.nodes[static_cast<std::size_t>(current)].propertyCount;
      }
    } else {
      // Takes the whole character, so that the message does not show half of one. Bytes that
      // cannot be decoded are shown in hex, such as "\x8F".
      const std::string_view bytes = s_.substr(pos_, CharacterLength(charset_.layout, s_, pos_));
      std::string shown;
      if (decoder_ ? decoder_->Decode(bytes, shown) : IsValidUtf8(bytes) && (shown = bytes, true)) {
        shown = EscapedText(shown);
      } else {
        constexpr char kHex[] = "0123456789ABCDEF";
        for (char b : bytes)
          shown += std::string("\\x") + kHex[(static_cast<unsigned char>(b) >> 4)] + kHex[b & 15];
      }
      return Fail(pos_, Message(kNotSgf, {shown}));
    }
  }
  ++treeCount_;
  return true;
}

Message SgfErrorMessage(const SgfError& e) {
  if (e.line <= 0) return e.what;
  return Message(kAtPlace, {std::to_string(e.line), std::to_string(e.column), e.what});
}

// at counts from the start of bytes, as SgfValue::at does, so it leaves out a byte order mark.
SgfError SgfCollection::ErrorAt(std::size_t at, Message what) const {
  SgfError e;
  e.what = std::move(what);
  PlaceOf(bytes, layout, at, e.line, e.column);
  return e;
}

// The pointer goes into properties and is no longer valid once another tree is appended or Clear
// is called.
const SgfProperty* SgfCollection::Find(int node, std::string_view id) const {
  const SgfNode& n = nodes[static_cast<std::size_t>(node)];
  for (int k = 0; k < n.propertyCount; ++k) {
    const SgfProperty& p = properties[static_cast<std::size_t>(n.firstProperty + k)];
    if (p.id == id) return &p;
  }
  return nullptr;
}

void SgfCollection::Clear() {
  text.clear();
  nodes.clear();
  properties.clear();
  values.clear();
  trees.clear();
}

std::string SgfText(std::string_view raw, bool simple) {
  std::string out;
  out.reserve(raw.size());
  for (std::size_t k = 0; k < raw.size(); ++k) {
    char c = raw[k];
    bool escaped = false;
    if (c == '\\' && k + 1 < raw.size()) {
      // Takes the escaped character as it is; a single backslash at the end of raw has nothing to
      // escape and is kept.
      c = raw[++k];
      escaped = true;
    }
    if (c == '\r' || c == '\n') {
      // "\r\n" and "\n\r" are one line break.
      if (k + 1 < raw.size() && (raw[k + 1] == '\r' || raw[k + 1] == '\n') && raw[k + 1] != c) ++k;
      // Both characters of a "\r\n" are already passed, so a backslash before the pair removes all
      // of it.
      if (escaped) continue;  // a soft line break
      out += simple ? ' ' : '\n';
    } else if (IsWhite(c)) {
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

bool SplitCompose(std::string_view raw, std::string_view& first, std::string_view& second) {
  for (std::size_t k = 0; k < raw.size(); ++k) {
    if (raw[k] == '\\') {
      // Passes the escaped character: "a\:b:c" splits into "a\:b" and "c", escapes left in.
      // Without a split, first and second are not touched.
      ++k;
    } else if (raw[k] == ':') {
      first = raw.substr(0, k);
      second = raw.substr(k + 1);
      return true;
    }
  }
  return false;
}

}  // namespace kelmo
