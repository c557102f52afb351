/*
 * Turns SGF text into one SgfProblem per game tree: board, setup stones, markup, main line and
 * side to play. SgfProblemReader::Next fetches a tree and hands it to a TreeReader, which first
 * parses every known point value of the tree and only then applies anything, so the later passes
 * can ignore parse results. ForEachPoint is the one parser for both passes; what differs is the
 * callback it gets. ReadSgfProblems gathers all trees or, after an error, none, and ReadSgfFile
 * puts the file reading in front of it.
 */
#include "io/sgf_problem.h"

#include "io/shown_text.h"

#include <algorithm>
#include <cctype>

#include "io/file_access.h"
#include "io/kel_file.h"

namespace kelmo {
namespace {

enum class ValueKind {
  Move,         // one point, or a pass
  List,         // points and compressed rectangles "aa:cc"
  ListOrEmpty,  // the same, or [] (DD, VW reset)
  Label,        // point ":" text
  Pair,         // point ":" point (arrows, lines)
};

// What ApplySetup does with a property's points. OtherMarkup is only counted; Move and None are
// checked by CheckNode but not applied as setup.
enum class Role { Move, AddBlack, AddWhite, AddEmpty, Triangle, Mark, Label, OtherMarkup, None };

struct PointProperty {
  std::string_view id;
  ValueKind kind;
  Role role;
};

// A property missing from this table is skipped by CheckNode, so its values cannot get a file
// refused. Adding one here makes its values subject to that check in every node, variations
// included.
constexpr PointProperty kPointProperties[] = {
    {"B", ValueKind::Move, Role::Move},
    {"W", ValueKind::Move, Role::Move},
    {"AB", ValueKind::List, Role::AddBlack},
    {"AW", ValueKind::List, Role::AddWhite},
    {"AE", ValueKind::List, Role::AddEmpty},
    {"TR", ValueKind::List, Role::Triangle},
    {"MA", ValueKind::List, Role::Mark},
    {"CR", ValueKind::List, Role::Mark},
    {"M", ValueKind::List, Role::Mark},  // FF[3]'s mark
    {"LB", ValueKind::Label, Role::Label},
    {"SQ", ValueKind::List, Role::OtherMarkup},
    {"SL", ValueKind::List, Role::OtherMarkup},
    {"TB", ValueKind::List, Role::OtherMarkup},
    {"TW", ValueKind::List, Role::OtherMarkup},
    {"DD", ValueKind::ListOrEmpty, Role::OtherMarkup},
    {"AR", ValueKind::Pair, Role::OtherMarkup},
    {"LN", ValueKind::Pair, Role::OtherMarkup},
    {"VW", ValueKind::ListOrEmpty, Role::None},
};

const PointProperty* PointPropertyOf(std::string_view id) {
  for (const PointProperty& p : kPointProperties)
    if (p.id == id) return &p;
  return nullptr;
}

// Small letters give 0 to 25 and capitals 26 to 51, which covers the largest board of 52 lines:
// "cD" is column 2, row 29.
int Coordinate(char c) {
  if (c >= 'a' && c <= 'z') return c - 'a';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 26;
  return -1;
}

std::string Shown(std::string_view raw) { return "[" + ShownValue(raw, 20) + "]"; }

constexpr Phrase kOffTheBoard{"a point off the board (%1, on a board of %2 x %3 lines)",
                              "盤の外の点です（%1、盤は %2×%3 路）"};
constexpr Phrase kNotAPoint{"a value that is no point (%1)", "点ではない値です（%1）"};
constexpr Phrase kWrongSize{"the board size is wrong (%1; 1 to 52 lines)", "盤の大きさが正しくありません（%1、1〜52 路）"};
constexpr Phrase kNotAFile{"not a file", "ファイルではありません"};
constexpr Phrase kCannotOpen{"cannot open the file (%1)", "ファイルを開けませんでした（%1）"};

struct Board {
  int width;
  int height;
};

enum class PointStatus { Ok, NotAPoint, Outside };

// p may be written even when the result is not Ok, so it counts only after Ok. The first letter is
// the column, the second the row, counted from the top left.
PointStatus ParsePoint(std::string_view raw, Board b, SgfPoint& p) {
  if (raw.size() != 2) return PointStatus::NotAPoint;
  p.x = Coordinate(raw[0]);
  p.y = Coordinate(raw[1]);
  if (p.x < 0 || p.y < 0) return PointStatus::NotAPoint;
  if (p.x >= b.width || p.y >= b.height) return PointStatus::Outside;
  return PointStatus::Ok;
}

// Reads the points of one value, handing each to add. False, with error
// set, when the value is no point or lies outside the board.
template <typename Add>
bool ForEachPoint(const SgfCollection& c, const SgfValue& v, ValueKind kind, Board b, SgfError& error,
                  Add&& add) {
  const std::string_view raw = c.Raw(v);
  auto fail = [&](PointStatus s, std::string_view shown) {
    error = c.ErrorAt(v.at, s == PointStatus::Outside
                                ? Message(kOffTheBoard, {Shown(shown), std::to_string(b.width), std::to_string(b.height)})
                                : Message(kNotAPoint, {Shown(shown)}));
    return false;
  };
  SgfPoint p;
  switch (kind) {
    case ValueKind::Move: {
      // 't' is 19, one past the last line of a 19 x 19 board, so "tt" can stand for a pass up to
      // that size. On a larger board it is an ordinary point. The pass is handed on as x = -1,
      // which MoveOf tests for.
      if (raw.empty() || (raw == "tt" && b.width <= 19 && b.height <= 19)) {
        add(SgfPoint{-1, -1}, std::string_view());
        return true;
      }
      const PointStatus s = ParsePoint(raw, b, p);
      if (s != PointStatus::Ok) return fail(s, raw);
      add(p, std::string_view());
      return true;
    }
    case ValueKind::Label:
    case ValueKind::Pair: {
      std::string_view first, second;
      if (!SplitCompose(raw, first, second)) return fail(PointStatus::NotAPoint, raw);
      PointStatus s = ParsePoint(first, b, p);
      if (s != PointStatus::Ok) return fail(s, raw);
      // The second point is only checked; add gets the first one, so an arrow or a line counts as
      // one mark.
      if (kind == ValueKind::Pair) {
        SgfPoint q;
        s = ParsePoint(second, b, q);
        if (s != PointStatus::Ok) return fail(s, raw);
      }
      add(p, second);
      return true;
    }
    case ValueKind::List:
    case ValueKind::ListOrEmpty: {
      // Success without a call to add. An empty value of kind List goes on to ParsePoint and is
      // refused.
      if (raw.empty() && kind == ValueKind::ListOrEmpty) return true;
      std::string_view first, second;
      if (!SplitCompose(raw, first, second)) {
        const PointStatus s = ParsePoint(raw, b, p);
        if (s != PointStatus::Ok) return fail(s, raw);
        add(p, std::string_view());
        return true;
      }
      SgfPoint q;
      PointStatus s = ParsePoint(first, b, p);
      if (s == PointStatus::Ok) s = ParsePoint(second, b, q);
      if (s != PointStatus::Ok) return fail(s, raw);
      // The corners may come in any order. "cc:aa" gives the same 9 points as "aa:cc", row by row,
      // and add is called once for each.
      for (int y = std::min(p.y, q.y); y <= std::max(p.y, q.y); ++y)
        for (int x = std::min(p.x, q.x); x <= std::max(p.x, q.x); ++x) add(SgfPoint{x, y}, std::string_view());
      return true;
    }
  }
  return true;
}

// SZ[n] or SZ[w:h], 1 to 52 each way.
bool ReadSize(const SgfCollection& c, int root, Board& b, SgfError& error) {
  b = {19, 19};
  const SgfProperty* sz = c.Find(root, "SZ");
  if (!sz) return true;
  const SgfValue& v = c.values[static_cast<std::size_t>(sz->firstValue)];
  const std::string_view raw = c.Raw(v);
  // At most three digits are read, which keeps n far from overflow before the range test.
  auto number = [](std::string_view s, int& n) {
    if (s.empty() || s.size() > 3) return false;
    n = 0;
    for (char ch : s) {
      if (ch < '0' || ch > '9') return false;
      n = n * 10 + (ch - '0');
    }
    return n >= 1 && n <= kSgfMaxSize;
  };
  // Both halves start as the whole value, so that SZ[9] means 9 x 9 while SZ[9:13] is 9 wide and
  // 13 high. This needs SplitCompose to leave them untouched when there is no colon.
  std::string_view first = raw, second = raw;
  SplitCompose(raw, first, second);
  if (!number(first, b.width) || !number(second, b.height)) {
    error = c.ErrorAt(v.at, Message(kWrongSize, {Shown(raw)}));
    return false;
  }
  return true;
}

// Reads one tree of c. It keeps references to the collection and to the caller's error, so both
// must outlive it; ReadSize replaces the board it is built with.
struct TreeReader {
  const SgfCollection& c;
  Board board;
  SgfError& error;

  // A trial run with a callback that does nothing. Once it has passed for every node, the points
  // given to Apply are known to lie on the board, which Apply does not test itself.
  bool CheckNode(int node) {
    const SgfNode& n = c.nodes[static_cast<std::size_t>(node)];
    for (int k = 0; k < n.propertyCount; ++k) {
      const SgfProperty& prop = c.properties[static_cast<std::size_t>(n.firstProperty + k)];
      const PointProperty* pp = PointPropertyOf(prop.id);
      if (!pp) continue;
      for (int v = 0; v < prop.valueCount; ++v)
        if (!ForEachPoint(c, c.values[static_cast<std::size_t>(prop.firstValue + v)], pp->kind, board, error,
                          [](SgfPoint, std::string_view) {}))
          return false;
    }
    return true;
  }

  // The colour and point of the node's move; false when it has none.
  bool MoveOf(int node, SgfMove& move) {
    const SgfNode& n = c.nodes[static_cast<std::size_t>(node)];
    for (int k = 0; k < n.propertyCount; ++k) {
      const SgfProperty& prop = c.properties[static_cast<std::size_t>(n.firstProperty + k)];
      // The first B or W in the node's order decides, and only its first value is read.
      if (prop.id != "B" && prop.id != "W") continue;
      move.colour = prop.id == "B" ? kSgfBlack : kSgfWhite;
      ForEachPoint(c, c.values[static_cast<std::size_t>(prop.firstValue)], ValueKind::Move, board, error,
                   [&](SgfPoint p, std::string_view) {
                     move.pass = p.x < 0;
                     move.point = move.pass ? SgfPoint{} : p;
                   });
      return true;
    }
    return false;
  }

  // Applies the node's properties in file order, so a later one overwrites an earlier one on the
  // same point. CheckNode must have passed for the node.
  void ApplySetup(int node, SgfProblem& problem) {
    const SgfNode& n = c.nodes[static_cast<std::size_t>(node)];
    for (int k = 0; k < n.propertyCount; ++k) {
      const SgfProperty& prop = c.properties[static_cast<std::size_t>(n.firstProperty + k)];
      if (prop.id == "PL") {
        const std::string_view raw = c.Raw(c.values[static_cast<std::size_t>(prop.firstValue)]);
        // The first character decides, in either case or as a digit. With any other value toPlay
        // stays as it was.
        if (!raw.empty() && (raw[0] == 'B' || raw[0] == 'b' || raw[0] == '1')) problem.toPlay = kSgfBlack;
        if (!raw.empty() && (raw[0] == 'W' || raw[0] == 'w' || raw[0] == '2')) problem.toPlay = kSgfWhite;
        continue;
      }
      const PointProperty* pp = PointPropertyOf(prop.id);
      // Moves must not get through to Apply: a pass comes as the point -1, -1, which would index
      // outside the board. Read collects them through MoveOf instead.
      if (!pp || pp->role == Role::Move || pp->role == Role::None) continue;
      for (int v = 0; v < prop.valueCount; ++v)
        ForEachPoint(c, c.values[static_cast<std::size_t>(prop.firstValue + v)], pp->kind, board, error,
                     [&](SgfPoint p, std::string_view text) { Apply(pp->role, p, text, problem); });
    }
  }

  void Apply(Role role, SgfPoint p, std::string_view text, SgfProblem& problem) {
    uint8_t& at = problem.board[static_cast<std::size_t>(p.y * board.width + p.x)];
    switch (role) {
      case Role::AddBlack: at = kSgfBlack; break;
      case Role::AddWhite: at = kSgfWhite; break;
      case Role::AddEmpty: at = 0; break;
      case Role::Triangle: problem.markup.push_back({SgfMarkupKind::Triangle, p, {}}); break;
      case Role::Mark: problem.markup.push_back({SgfMarkupKind::Mark, p, {}}); break;
      case Role::Label: problem.markup.push_back({SgfMarkupKind::Label, p, SgfText(text, true)}); break;
      // Counted by points, not by values: SQ[aa:cc] adds 9.
      case Role::OtherMarkup: ++problem.otherMarkup; break;
      case Role::Move:
      case Role::None: break;
    }
  }

  // The colour every variation after the setup starts with: the first
  // move on each path from the root; 0 when they differ or there is none.
  int VariationsColour(int root) {
    int colour = 0;
    std::vector<int> pending{root};
    SgfMove move;
    while (!pending.empty()) {
      const int node = pending.back();
      pending.pop_back();
      // The search does not go below a node with a move, so only the first move of each path is
      // compared. The root itself may hold it.
      if (MoveOf(node, move)) {
        if (colour != 0 && colour != move.colour) return 0;
        colour = move.colour;
        continue;
      }
      for (int child = c.nodes[static_cast<std::size_t>(node)].firstChild; child >= 0;
           child = c.nodes[static_cast<std::size_t>(child)].nextSibling)
        pending.push_back(child);
    }
    return colour;
  }

  bool Read(int root, SgfProblem& problem) {
    if (!ReadSize(c, root, board, error)) return false;
    // Every node from root to the end of the array is taken as part of this tree, so c must hold
    // no other tree after it. Side variations are checked too, and one bad point in them refuses
    // the problem.
    for (int node = root; node < static_cast<int>(c.nodes.size()); ++node)
      if (!CheckNode(node)) return false;
    problem.width = board.width;
    problem.height = board.height;
    problem.board.assign(static_cast<std::size_t>(board.width * board.height), 0);
    // Without GM the game stays empty, which the import accepts just as it does "1".
    if (const SgfProperty* gm = c.Find(root, "GM")) {
      problem.game = SgfText(c.Raw(c.values[static_cast<std::size_t>(gm->firstValue)]), true);
    }
    if (const SgfProperty* ap = c.Find(root, "AP")) {
      std::string_view name, version;
      const std::string_view raw = c.Raw(c.values[static_cast<std::size_t>(ap->firstValue)]);
      // AP is usually name:version, and only the name is compared; without a colon the whole value
      // is.
      problem.ownFile = (SplitCompose(raw, name, version) ? name : raw) == kSgfApplication;
    }
    if (const SgfProperty* gn = c.Find(root, "GN"))
      problem.name = SgfText(c.Raw(c.values[static_cast<std::size_t>(gn->firstValue)]), true);
    if (const SgfProperty* comment = c.Find(root, "C"))
      problem.comment = SgfText(c.Raw(c.values[static_cast<std::size_t>(comment->firstValue)]));
    auto child = [&](int node) { return c.nodes[static_cast<std::size_t>(node)].firstChild; };
    SgfMove move;
    // The problem: the root (older files put the first move there too) and
    // every move-less node of the main line before the first move.
    ApplySetup(root, problem);
    int node = root;
    // Stops at the first node with a move, or at -1 when the main line has none. That node's own
    // setup is not applied unless it is the root.
    if (!MoveOf(root, move))
      for (node = child(root); node >= 0 && !MoveOf(node, move); node = child(node)) ApplySetup(node, problem);
    // From here on only moves count, and nodes without one are passed over. After a root with AB,
    // the nodes MA, B, AW and W give the mark, the main line B, W and no stone from AW.
    for (; node >= 0; node = child(node))
      if (MoveOf(node, move)) problem.mainLine.push_back(move);
    // An explicit PL wins, then the main line's first move. The variations are asked last, which
    // helps when the main line ends without a move but a side branch has one.
    if (problem.toPlay == 0 && !problem.mainLine.empty()) problem.toPlay = problem.mainLine.front().colour;
    if (problem.toPlay == 0) problem.toPlay = VariationsColour(root);
    return true;
  }
};

}  // namespace

// Goes row by row, so the stones come top to bottom, then left to right.
std::vector<SgfPoint> SgfProblem::Stones() const {
  std::vector<SgfPoint> stones;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (board[static_cast<std::size_t>(y * width + x)] != 0) stones.push_back({x, y});
  return stones;
}

// False means either the end of the input or an error, and the caller tells them apart with
// Failed. After an error each further call returns false at once.
bool SgfProblemReader::Next(SgfProblem& problem) {
  if (failed_) return false;
  tree_.Clear();
  if (!reader_.Next(tree_)) {
    if (reader_.Failed()) {
      failed_ = true;
      error_ = reader_.Error();
    }
    return false;
  }
  // Starts from an empty problem, since Read only appends markup and moves and the caller may pass
  // in one that was moved from.
  problem = SgfProblem();
  problem.tree = index_++;
  // Read writes its error straight into error_, so only the flag is left to set when it fails.
  TreeReader reader{tree_, {19, 19}, error_};
  if (!reader.Read(tree_.trees.front(), problem)) {
    failed_ = true;
    return false;
  }
  return true;
}

SgfProblems ReadSgfProblems(std::string_view bytes) {
  SgfProblems out;
  SgfProblemReader reader(bytes);
  SgfProblem problem;
  while (reader.Next(problem)) out.problems.push_back(std::move(problem));
  // Taken after the loop, when the whole input has been read, and kept even when the file is
  // refused.
  out.warnings = reader.Warnings();
  out.charset = reader.Charset();
  if (reader.Failed()) {
    out.error = reader.Error();
    out.problems.clear();  // a refused file gives no problems at all
    return out;
  }
  out.ok = true;
  return out;
}

// These errors concern the file and not a spot in its text, so both position fields are 0. reason
// is used only when the file cannot be opened.
bool ReadSgfBytes(const std::string& path, std::string& bytes, SgfError& error) {
  int reason = 0;
  switch (ReadWholeFile(path, bytes, kSgfFileLimit, &reason)) {
    case ReadStatus::Ok: return true;
    case ReadStatus::TooLarge: error = {Message(kSgfTooLarge), 0, 0}; break;
    case ReadStatus::NotAFile: error = {Message(kNotAFile), 0, 0}; break;
    case ReadStatus::CannotOpen: error = {Message(kCannotOpen, {SystemReason(reason)}), 0, 0}; break;
  }
  return false;
}

SgfProblems ReadSgfFile(const std::string& path) {
  std::string bytes;
  SgfProblems out;
  if (!ReadSgfBytes(path, bytes, out.error)) return out;
  return ReadSgfProblems(bytes);
}

bool IsSgfName(std::string_view path) { return HasExtension(path, ".sgf"); }

}  // namespace kelmo
