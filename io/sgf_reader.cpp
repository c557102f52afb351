#include "io/sgf_reader.h"

#include "io/shown_text.h"

#include "io/sgf_charset.h"

namespace kelmo {
namespace {

constexpr bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
constexpr bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

// The place of offset in text: lines end at "\n", "\r\n" or a lone "\r";
// columns count characters, not bytes.
void PlaceOf(std::string_view text, std::size_t offset, int& line, int& column) {
  line = 1;
  column = 1;
  for (std::size_t k = 0; k < offset && k < text.size(); ++k) {
    const char c = text[k];
    if (c == '\n' || (c == '\r' && (k + 1 >= text.size() || text[k + 1] != '\n'))) {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && c != '\r') {
      ++column;
    }
  }
}

class Parser {
 public:
  explicit Parser(SgfCollection& c) : c_(c), s_(c.text) {}

  bool Run(SgfError& error);

 private:
  bool Fail(std::size_t at, std::string what, SgfError& error) {
    error = c_.ErrorAt(at, std::move(what));
    return false;
  }
  void SkipWhite() {
    while (pos_ < s_.size() && IsWhite(s_[pos_])) ++pos_;
  }
  int NewNode(int parent);
  bool ReadProperty(SgfError& error);

  SgfCollection& c_;
  std::string_view s_;
  std::size_t pos_ = 0;
};

int Parser::NewNode(int parent) {
  const int index = static_cast<int>(c_.nodes.size());
  SgfNode node;
  node.firstProperty = static_cast<int>(c_.properties.size());
  c_.nodes.push_back(node);
  if (parent < 0) {
    c_.trees.push_back(index);
  } else {
    SgfNode& p = c_.nodes[static_cast<std::size_t>(parent)];
    if (p.firstChild < 0)
      p.firstChild = index;
    else
      c_.nodes[static_cast<std::size_t>(p.lastChild)].nextSibling = index;
    p.lastChild = index;
  }
  return index;
}

bool Parser::ReadProperty(SgfError& error) {
  SgfProperty prop;
  const std::size_t start = pos_;
  while (pos_ < s_.size() && (IsUpper(s_[pos_]) || IsLower(s_[pos_]))) {
    // Older files spell names out ("AddBlack"); only the capitals count.
    if (IsUpper(s_[pos_])) prop.id += s_[pos_];
    ++pos_;
  }
  SkipWhite();
  if (pos_ >= s_.size() || s_[pos_] != '[')
    return Fail(start, "プロパティ " + ShownValue(s_.substr(start, pos_ - start)) + " に値がありません",
                error);
  prop.firstValue = static_cast<int>(c_.values.size());
  prop.valueCount = 0;
  while (pos_ < s_.size() && s_[pos_] == '[') {
    const std::size_t open = pos_++;
    while (pos_ < s_.size() && s_[pos_] != ']') {
      if (s_[pos_] == '\\') ++pos_;
      ++pos_;
    }
    if (pos_ >= s_.size()) return Fail(open, "値が閉じていません（「]」がありません）", error);
    const std::size_t length = pos_ - open - 1;
    if (length > kSgfValueLimit) return Fail(open, "プロパティの値が 1 MB を超えています", error);
    c_.values.push_back({static_cast<uint32_t>(open + 1), static_cast<uint32_t>(length)});
    ++prop.valueCount;
    ++pos_;
    SkipWhite();
  }
  c_.properties.push_back(std::move(prop));
  return true;
}

bool Parser::Run(SgfError& error) {
  // Each open "(": the node the variation hangs from (-1 for a game tree)
  // and where it opened, for the message when it is never closed.
  struct Open {
    int parent;
    std::size_t at;
  };
  std::vector<Open> open;
  int current = -1;        // the last node read at this level
  bool afterTree = false;  // a ")" closed a variation of the current sequence
  while (true) {
    if (open.empty()) {
      // Between game trees anything but "(" is commentary and skipped.
      const std::size_t next = s_.find('(', pos_);
      if (next == std::string_view::npos) break;
      pos_ = next;
    }
    SkipWhite();
    if (pos_ >= s_.size()) {
      if (!open.empty()) return Fail(open.front().at, "棋譜の木が閉じていません（「)」がありません）", error);
      break;
    }
    const char ch = s_[pos_];
    if (ch == '(') {
      const std::size_t at = pos_++;
      SkipWhite();
      if (pos_ >= s_.size() || s_[pos_] != ';') {
        if (open.empty()) continue;  // a "(" in the commentary around the trees
        if (pos_ >= s_.size()) return Fail(open.front().at, "棋譜の木が閉じていません（「)」がありません）", error);
        return Fail(pos_, "「(」の後に「;」がありません", error);
      }
      if (open.empty() && c_.trees.size() >= kSgfTreeLimit)
        return Fail(at, "棋譜が " + std::to_string(kSgfTreeLimit) + " を超えています", error);
      open.push_back({open.empty() ? -1 : current, at});
      current = open.back().parent;
      afterTree = false;
    } else if (ch == ')') {
      current = open.back().parent;
      open.pop_back();
      afterTree = true;
      ++pos_;
    } else if (ch == ';') {
      if (afterTree) return Fail(pos_, "枝の後に節点「;」があります", error);
      current = NewNode(current);
      ++pos_;
      SkipWhite();
      while (pos_ < s_.size() && (IsUpper(s_[pos_]) || IsLower(s_[pos_]))) {
        if (!ReadProperty(error)) return false;
        ++c_.nodes[static_cast<std::size_t>(current)].propertyCount;
      }
    } else {
      std::size_t end = pos_ + 1;
      while (end < s_.size() && (static_cast<unsigned char>(s_[end]) & 0xC0) == 0x80) ++end;
      return Fail(pos_, "SGF として読めない文字「" + EscapedText(s_.substr(pos_, end - pos_)) + "」があります",
                  error);
    }
  }
  if (c_.trees.empty()) return Fail(0, "SGF ファイルではありません（「(;」で始まる棋譜がありません）", error);
  return true;
}

// The text to parse: the file decoded by its CA charset, or as UTF-8, or
// as CP932 for older Japanese files without CA.
bool Decode(std::string_view bytes, SgfParse& out) {
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  const std::string declared = FindCharsetProperty(bytes);
  std::string charset = declared.empty() ? "UTF-8" : IconvCharsetName(declared);
  std::size_t bad = 0;
  if (charset == "UTF-8" || charset == "utf-8") {
    if (IsValidUtf8(bytes, &bad)) {
      out.collection.text.assign(bytes);
      out.charset = "UTF-8";
      return true;
    }
    if (!declared.empty()) {
      int line, column;
      PlaceOf(bytes, bad, line, column);
      out.error = {"文字コード UTF-8 として読めないバイトがあります", line, column};
      return false;
    }
    charset = "CP932";
  }
  DecodeStatus status = DecodeToUtf8(bytes, charset, out.collection.text, bad);
  if (status == DecodeStatus::UnknownCharset) {
    out.warnings.push_back("文字コード「" + ShownValue(declared) + "」は使えないため、UTF-8 か CP932 として読みました");
    if (IsValidUtf8(bytes)) {
      out.collection.text.assign(bytes);
      out.charset = "UTF-8";
      return true;
    }
    charset = "CP932";
    status = DecodeToUtf8(bytes, charset, out.collection.text, bad);
  }
  if (status != DecodeStatus::Ok) {
    int line, column;
    PlaceOf(bytes, bad, line, column);
    out.error = {"文字コード " + ShownValue(charset) + " として読めないバイトがあります", line, column};
    return false;
  }
  out.charset = charset;
  return true;
}

}  // namespace

std::string SgfErrorMessage(const SgfError& e) {
  if (e.line <= 0) return e.what;
  return std::to_string(e.line) + " 行 " + std::to_string(e.column) + " 列: " + e.what;
}

SgfError SgfCollection::ErrorAt(std::size_t offset, std::string what) const {
  SgfError e;
  e.what = std::move(what);
  PlaceOf(text, offset, e.line, e.column);
  return e;
}

const SgfProperty* SgfCollection::Find(int node, std::string_view id) const {
  const SgfNode& n = nodes[static_cast<std::size_t>(node)];
  for (int k = 0; k < n.propertyCount; ++k) {
    const SgfProperty& p = properties[static_cast<std::size_t>(n.firstProperty + k)];
    if (p.id == id) return &p;
  }
  return nullptr;
}

SgfParse ParseSgf(std::string_view bytes) {
  SgfParse out;
  if (bytes.size() > kSgfFileLimit) {
    out.error = {"ファイルが 64 MB を超えています", 0, 0};
    return out;
  }
  if (!Decode(bytes, out)) return out;
  Parser parser(out.collection);
  out.ok = parser.Run(out.error);
  return out;
}

std::string SgfText(std::string_view raw, bool simple) {
  std::string out;
  out.reserve(raw.size());
  for (std::size_t k = 0; k < raw.size(); ++k) {
    char c = raw[k];
    bool escaped = false;
    if (c == '\\' && k + 1 < raw.size()) {
      c = raw[++k];
      escaped = true;
    }
    if (c == '\r' || c == '\n') {
      // "\r\n" and "\n\r" are one line break.
      if (k + 1 < raw.size() && (raw[k + 1] == '\r' || raw[k + 1] == '\n') && raw[k + 1] != c) ++k;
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
