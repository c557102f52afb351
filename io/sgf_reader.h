// The SGF syntax (FF[1] to FF[4]): a collection of game trees of nodes with
// properties, read into flat tables without recursion, so no nesting depth
// can exhaust the stack, and one game tree at a time, so a collection of
// 100,000 problems is never held whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "io/sgf_charset.h"
#include "model/phrase.h"

namespace kelmo {

// No property value of a real file comes near these; larger ones are refused.
constexpr std::size_t kSgfValueLimit = 1 << 20;
constexpr std::size_t kSgfFileLimit = 64u << 20;
// Far more problems than any collection holds; a file of that many empty
// trees would otherwise take gigabytes once each became a problem.
constexpr std::size_t kSgfTreeLimit = 100000;

// A file larger than kSgfFileLimit.
inline constexpr Phrase kSgfTooLarge{"the file is larger than 64 MB", "ファイルが 64 MB を超えています"};

struct SgfError {
  Message what;
  int line = 0;      // 1-based; 0 when the error has no place in the text
  int column = 0;    // 1-based, in characters
};

// "line 3, column 5: what" ("3 行 5 列: what"), or what alone when there is
// no place.
Message SgfErrorMessage(const SgfError& e);

struct SgfValue {
  uint32_t at;      // the raw offset of the first byte after '[' in the file
  uint32_t offset;  // of the value in the decoded text
  uint32_t length;  // up to the closing ']', escapes left in
};

struct SgfProperty {
  std::string id;  // upper-case letters only (FF[3] "AddBlack" is "AB")
  int firstValue;
  int valueCount;
};

struct SgfNode {
  int firstProperty = 0;
  int propertyCount = 0;
  int firstChild = -1;   // the main line goes on here
  int nextSibling = -1;
  int lastChild = -1;
};

// Game trees read from a file: its raw bytes stay where they are, the
// values are decoded to UTF-8 into text.
struct SgfCollection {
  std::string_view bytes;  // the whole file, for the places of messages
  ByteLayout layout = ByteLayout::Utf8;
  std::string text;  // the decoded values, one after another
  std::vector<SgfNode> nodes;
  std::vector<SgfProperty> properties;
  std::vector<SgfValue> values;
  std::vector<int> trees;  // root node of each game tree, in file order

  std::string_view Raw(const SgfValue& v) const {
    return std::string_view(text).substr(v.offset, v.length);
  }
  // The place of a raw byte offset of the file, for messages.
  SgfError ErrorAt(std::size_t at, Message what) const;
  // The first property of node with this id, or nullptr.
  const SgfProperty* Find(int node, std::string_view id) const;
  // Forgets the trees read so far (a reader of a large file holds one at a
  // time).
  void Clear();
};

// Reads the game trees of a file one at a time. The charset is decided
// first, for the whole file: CA; else UTF-8 when the bytes are valid UTF-8;
// else the one of GuessedCharsets() whose decoding of the values reads most
// like a problem's text. A value that is no text in that charset is read as
// empty and counted; Warnings() names how many and where the first one is.
// Text outside the game trees is ignored; anything malformed inside them is
// an error with its place.
class SgfReader {
 public:
  explicit SgfReader(std::string_view bytes);
  SgfReader(std::string_view bytes, SgfCharset charset);

  // Appends the next game tree to c; false at the end of the file or on an
  // error (then Failed()).
  bool Next(SgfCollection& c);
  bool Failed() const { return failed_; }
  const SgfError& Error() const { return error_; }
  const std::string& Charset() const { return charset_.iconv; }
  // The charset warnings and, once the whole file is read, the line on the
  // values that could not be decoded.
  std::vector<Message> Warnings() const;
  // The likelihood of the decoded values so far (see TextLikelihood) and
  // how many could not be decoded.
  long Likelihood() const { return likelihood_; }
  int Undecodable() const { return undecodable_; }

 private:
  bool Fail(std::size_t at, Message what);
  void SkipWhite();
  int NewNode(SgfCollection& c, int parent);
  bool ReadProperty(SgfCollection& c);
  void DecodeValue(SgfCollection& c, std::size_t open, std::size_t close);
  void ChooseCharset();

  std::string_view s_;
  SgfCharset charset_;
  std::unique_ptr<TextDecoder> decoder_;
  std::size_t pos_ = 0;
  std::size_t treeCount_ = 0;
  bool failed_ = false;
  SgfError error_;
  std::vector<Message> warnings_;
  long likelihood_ = 0;
  int undecodable_ = 0;
  std::size_t firstUndecodable_ = 0;
};

// A Text value: escapes resolved, soft line breaks ("\" + line break)
// removed, line breaks as "\n", other whitespace as spaces. simple (a
// SimpleText) turns line breaks into spaces as well.
std::string SgfText(std::string_view raw, bool simple = false);

// Splits a composed value "a:b" at its first unescaped ':'; false when there
// is none.
bool SplitCompose(std::string_view raw, std::string_view& first, std::string_view& second);

}  // namespace kelmo
