// The SGF syntax (FF[1] to FF[4]): a collection of game trees of nodes with
// properties, read into flat tables without recursion, so no nesting depth
// can exhaust the stack.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelmo {

// No property value of a real file comes near these; larger ones are refused.
constexpr std::size_t kSgfValueLimit = 1 << 20;
constexpr std::size_t kSgfFileLimit = 64u << 20;
// Far more problems than any collection holds; a file of that many empty
// trees would otherwise take gigabytes once each became a problem.
constexpr std::size_t kSgfTreeLimit = 100000;

struct SgfError {
  std::string what;  // Japanese, shown to the user
  int line = 0;      // 1-based; 0 when the error has no place in the text
  int column = 0;    // 1-based, in characters
};

// "3 行 5 列: what", or what alone when there is no place.
std::string SgfErrorMessage(const SgfError& e);

struct SgfValue {
  uint32_t offset;  // of the first byte after '[' in the decoded text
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

struct SgfCollection {
  std::string text;  // the file decoded to UTF-8
  std::vector<SgfNode> nodes;
  std::vector<SgfProperty> properties;
  std::vector<SgfValue> values;
  std::vector<int> trees;  // root node of each game tree, in file order

  std::string_view Raw(const SgfValue& v) const {
    return std::string_view(text).substr(v.offset, v.length);
  }
  // The place of a byte offset of text, for messages.
  SgfError ErrorAt(std::size_t offset, std::string what) const;
  // The first property of node with this id, or nullptr.
  const SgfProperty* Find(int node, std::string_view id) const;
};

struct SgfParse {
  bool ok = false;
  SgfError error;
  SgfCollection collection;
  std::string charset;                // the iconv name the text was decoded from
  std::vector<std::string> warnings;  // Japanese
};

// Decodes bytes (CA charset; without CA, UTF-8, or CP932 when the bytes are
// not valid UTF-8) and reads the syntax. Text outside the game trees is
// ignored; anything malformed inside them is an error with its place.
SgfParse ParseSgf(std::string_view bytes);

// A Text value: escapes resolved, soft line breaks ("\" + line break)
// removed, line breaks as "\n", other whitespace as spaces. simple (a
// SimpleText) turns line breaks into spaces as well.
std::string SgfText(std::string_view raw, bool simple = false);

// Splits a composed value "a:b" at its first unescaped ':'; false when there
// is none.
bool SplitCompose(std::string_view raw, std::string_view& first, std::string_view& second);

}  // namespace kelmo
