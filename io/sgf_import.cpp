#include "io/sgf_import.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "io/sgf_caption.h"
#include "io/sgf_position.h"
#include "io/shown_text.h"

namespace kelmo {
namespace {

// The letter marks' labels in capitals, half and full width; their other
// forms, and the kana's, are the marks' own (MarkOf).
constexpr std::string_view kCapitalLetterLabels[][2] = {
    {"A", "Ａ"}, {"B", "Ｂ"}, {"C", "Ｃ"}, {"D", "Ｄ"}, {"E", "Ｅ"}, {"F", "Ｆ"}, {"G", "Ｇ"}, {"H", "Ｈ"},
};
constexpr std::string_view kWideDigitZero = "０";  // ０ to ９ follow it in UTF-8's last byte

// The one-board layouts an import makes, by their lines (5 to 9).
constexpr std::string_view kLayoutNames[] = {"五路盤", "六路盤", "七路盤", "八路盤", "九路盤"};
constexpr int kFewestLines = 5;

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The label's number 1 to kNumberedStones, in half- or full-width digits; 0
// when it is none.
int LabelNumber(std::string_view label) {
  int n = 0, digits = 0;
  while (!label.empty() && digits < 3) {
    int digit = -1;
    if (label.front() >= '0' && label.front() <= '9') {
      digit = label.front() - '0';
      label.remove_prefix(1);
    } else if (label.size() >= 3 && label.substr(0, 2) == kWideDigitZero.substr(0, 2) &&
               static_cast<unsigned char>(label[2]) >= static_cast<unsigned char>(kWideDigitZero[2]) &&
               static_cast<unsigned char>(label[2]) <= static_cast<unsigned char>(kWideDigitZero[2]) + 9) {
      digit = static_cast<unsigned char>(label[2]) - static_cast<unsigned char>(kWideDigitZero[2]);
      label.remove_prefix(3);
    }
    if (digit < 0) return 0;
    n = n * 10 + digit;
    ++digits;
  }
  return label.empty() && n >= 1 && n <= kNumberedStones ? n : 0;
}

// The mark code of a label on an empty point, or 0.
int LabelMark(std::string_view label) {
  for (int code = kLetterMarkFirst; code <= kKanaMarkLast; ++code) {
    const PointMark& mark = MarkOf(code);
    if (label == mark.glyph || label == mark.narrowGlyph || label == mark.sgfLabel) return code;
  }
  for (int k = 0; k < static_cast<int>(std::size(kCapitalLetterLabels)); ++k)
    for (std::string_view form : kCapitalLetterLabels[k])
      if (label == form) return kLetterMarkFirst + k;
  return 0;
}

int StoneCode(int colour) { return colour == kSgfBlack ? kBlack : kWhite; }

// The diagram code of markup on a point that holds code at; 0 when it
// has none and is left out. A mark never hides a stone: a number on a
// stone of the number's colour (odd black) makes it that numbered stone,
// which both prints show; any other mark on a stone is left out.
int MarkupCode(const SgfMarkup& m, int at, bool ownFile) {
  if (ownFile && (at == kBlack || at == kWhite)) {
    // The answer marks this program writes: a stone numbered 1 to 10 or
    // with a triangle.
    const int n = m.kind == SgfMarkupKind::Label ? LabelNumber(Trimmed(m.label)) : 0;
    if (m.kind == SgfMarkupKind::Triangle) return at == kBlack ? kTriangleOnBlack : kTriangleOnWhite;
    if (n >= 1 && n <= kAnswerNumbers) return (at == kBlack ? kAnswerOnBlackFirst : kAnswerOnWhiteFirst) + n - 1;
    return 0;
  }
  if (at == kBlack || at == kWhite) {
    const int n = m.kind == SgfMarkupKind::Label ? LabelNumber(Trimmed(m.label)) : 0;
    const bool numberColour = n > 0 && (n % 2 == 1) == (at == kBlack);
    return numberColour ? kNumberedFirst + n - 1 : 0;
  }
  if (at != kEmpty) return 0;
  switch (m.kind) {
    case SgfMarkupKind::Triangle: return 0;
    case SgfMarkupKind::Mark: return kStar;
    case SgfMarkupKind::Label: return LabelMark(Trimmed(m.label));
  }
  return 0;
}

struct AnswerStone {
  SgfPoint point;
  int code;
};

struct AnswerLine {
  std::vector<AnswerStone> stones;
  AnswerStop stop = AnswerStop::None;
  int stoppedAt = 0;
  bool asMarks = false;
};

// The main line as numbered stones while move n has the colour number n
// gives (odd for the side that plays first), n stays within the limit and
// the point is free; captures are not played out. A pass keeps its number.
AnswerLine ReadAnswerLine(const SgfProblem& p) {
  AnswerLine line;
  if (p.mainLine.empty()) return line;
  line.asMarks = p.toPlay == kSgfWhite;
  const int first = line.asMarks ? kSgfWhite : kSgfBlack;
  const int limit = line.asMarks ? kAnswerNumbers : kNumberedStones;
  std::vector<uint8_t> taken = p.board;
  line.stop = AnswerStop::EndOfLine;
  for (std::size_t k = 0; k < p.mainLine.size(); ++k) {
    const int n = static_cast<int>(k) + 1;
    const SgfMove& m = p.mainLine[k];
    const int expected = n % 2 == 1 ? first : 3 - first;
    AnswerStop stop = AnswerStop::None;
    if (n > limit)
      stop = AnswerStop::PastLimit;
    else if (m.colour != expected)
      stop = AnswerStop::WrongColour;
    else if (!m.pass && taken[static_cast<std::size_t>(m.point.y * p.width + m.point.x)] != 0)
      stop = AnswerStop::PointTaken;
    if (stop != AnswerStop::None) {
      line.stop = stop;
      line.stoppedAt = n;
      break;
    }
    if (m.pass) continue;
    taken[static_cast<std::size_t>(m.point.y * p.width + m.point.x)] = static_cast<uint8_t>(m.colour);
    const int code = line.asMarks ? NumberedAnswerMark(m.colour == kSgfBlack, n) : NumberedStoneCode(n);
    line.stones.push_back({m.point, code});
  }
  return line;
}

SgfProblem Swapped(SgfProblem p) {
  for (uint8_t& v : p.board)
    if (v != 0) v = static_cast<uint8_t>(3 - v);
  for (SgfMove& m : p.mainLine) m.colour = 3 - m.colour;
  if (p.toPlay != 0) p.toPlay = 3 - p.toPlay;
  return p;
}

bool Contains(const std::vector<SgfPoint>& points, SgfPoint p) {
  return std::find(points.begin(), points.end(), p) != points.end();
}

bool Inside(const CropWindow& w, SgfPoint p) {
  return p.x >= w.startX && p.x < w.startX + w.lines && p.y >= w.startY && p.y < w.startY + w.lines;
}

constexpr Phrase kAnswerStopped{"the answer stops at move %1 (%2)", "解答の手順を %1 手目で止めました（%2）"};
constexpr Phrase kWrongColour{"the number's colour is not the move's", "番号の色と手の色が違います"};
constexpr Phrase kPastMarks{"answer marks go up to 10", "解答マークは 10 までです"};
constexpr Phrase kPastNumbers{"numbers go up to 19", "番号は 19 までです"};
constexpr Phrase kOntoStone{"a move onto a stone", "石のある点への手です"};
constexpr Phrase kWindowOffBoard{"the window %1,%2,%3 does not lie on the board (%4 x %5 lines)",
                                 "窓 %1,%2,%3 が盤（%4×%5 路）に収まりません"};
constexpr Phrase kSideUnknown{"who plays first is not known: no caption is written",
                              "手番が分からないため、説明を付けませんでした"};
constexpr Phrase kNotGo{"not a game of Go (GM[%1])", "囲碁の棋譜ではありません（GM[%1]）"};
constexpr Phrase kNoStones{"no stones on the board", "盤に石がありません"};
constexpr Phrase kOnlyMoves{
    "no stones set up (the position is made by moves); a move number draws the position after that move "
    "(--at-move N)",
    "配置の石がありません（局面が着手で作られています）。手数を指定すると、その手までを打った局面を図にします（--at-move N）"};
constexpr Phrase kMarkupLeftOut{"%1 marks that no diagram mark stands for are left out", "図にできない印を %1 個省きました"};
constexpr Phrase kAnswerAsMarks{"White plays first: the answer is shown as answer marks (not on the braille print)",
                                "白先のため、解答の手順を解答マークで示しました（点字の印刷には出ません）"};

Message StopLine(const SgfImportReport& r) {
  const auto at = [&](const Phrase& why) {
    return Message(kAnswerStopped, {std::to_string(r.answerStoppedAt), Message(why)});
  };
  switch (r.answerStop) {
    case AnswerStop::WrongColour: return at(kWrongColour);
    case AnswerStop::PastLimit: return at(r.answerAsMarks ? kPastMarks : kPastNumbers);
    case AnswerStop::PointTaken: return at(kOntoStone);
    case AnswerStop::None:
    case AnswerStop::EndOfLine: break;
  }
  return Message();
}

// One diagram: the stones and answer stones of points inside window, then
// the markup that has a mark, then the caption.
SgfImported BuildDiagram(const SgfProblem& p, const std::vector<SgfPoint>& stones,
                         const std::vector<AnswerStone>& answers, const CropWindow& w,
                         std::vector<bool>& markupUsed, const SgfImportOptions& options) {
  SgfImported out;
  out.tree = p.tree;
  out.name = p.name;
  out.window = w;
  if (!w.fits) {
    out.refused = true;
    out.refusal = options.window ? Message(kWindowOffBoard, {std::to_string(options.windowX),
                                                             std::to_string(options.windowY),
                                                             std::to_string(options.windowLines),
                                                             std::to_string(p.width), std::to_string(p.height)})
                                 : CropRefusal(w);
    return out;
  }
  Diagram& d = out.diagram;
  d.BoardKind = w.lines * 10 + 1;
  d.TopMargin = DefaultTopMargin(d.BoardKind);
  auto cell = [&](SgfPoint q) -> int& { return d.Grid[0][q.x - w.startX][q.y - w.startY]; };
  for (const SgfPoint& s : stones)
    if (p.At(s) != 0 && Inside(w, s)) cell(s) = StoneCode(p.At(s));
  for (const AnswerStone& a : answers)
    if (Contains(stones, a.point) && Inside(w, a.point)) cell(a.point) = a.code;
  SgfImportReport& r = out.report;
  // A number is one stone's: a label whose number the answer line or an
  // earlier label has taken is left out.
  bool numberTaken[kNumberedStones] = {};
  for (const AnswerStone& a : answers)
    if (IsNumberedStone(a.code)) numberTaken[a.code - kNumberedFirst] = true;
  for (std::size_t k = 0; k < p.markup.size(); ++k) {
    const SgfMarkup& m = p.markup[k];
    if (markupUsed[k] || !Inside(w, m.point)) continue;
    const int code = MarkupCode(m, cell(m.point), p.ownFile);
    if (code == 0) continue;
    if (IsNumberedStone(code)) {
      if (numberTaken[code - kNumberedFirst]) continue;
      numberTaken[code - kNumberedFirst] = true;
    }
    cell(m.point) = code;
    markupUsed[k] = true;
  }
  r.withoutFreeLine = w.withoutFreeLine;
  r.warnings = CropWarnings(w);

  std::string caption;
  if (options.caption == CaptionChoice::Text) {
    caption = options.captionText;
  } else if (options.caption == CaptionChoice::Side) {
    if (p.toPlay == 0)
      r.warnings.push_back(Message(kSideUnknown));
    else
      caption = std::string(SideCaption(p.toPlay == kSgfWhite));
  }
  Message warning;
  if (!caption.empty() && !PlaceCaption(d, caption, warning)) r.warnings.push_back(warning);
  return out;
}

// The points each diagram of p shows: its stones and answer stones, split
// into separate problems when asked.
std::vector<std::vector<SgfPoint>> Parts(const SgfProblem& p, const AnswerLine& line, const SgfImportOptions& options) {
  std::vector<SgfPoint> points = p.Stones();
  for (const AnswerStone& a : line.stones) points.push_back(a.point);
  if (options.split && !points.empty()) return SplitIntoProblems(points);
  return {points};
}

// The problem as the options make it, or why it cannot be a diagram at all.
bool Prepare(const SgfProblem& original, const SgfImportOptions& options, SgfProblem& p, Message& refusal) {
  if (!original.game.empty() && original.game != "1") {
    refusal = Message(kNotGo, {ShownValue(original.game)});
    return false;
  }
  p = options.swap ? Swapped(original) : original;
  if (options.atMove > 0 && !PlayMainLine(p, options.atMove, refusal)) return false;
  // A diagram this program wrote is what it was, empty or not.
  if (!p.ownFile && std::all_of(p.board.begin(), p.board.end(), [](uint8_t v) { return v == 0; })) {
    refusal = Message(p.mainLine.empty() || options.atMove > 0 ? kNoStones : kOnlyMoves);
    return false;
  }
  return true;
}

CropWindow WindowFor(const SgfProblem& p, const std::vector<SgfPoint>& points, const SgfImportOptions& o) {
  if (o.window) return GivenWindow(p.width, p.height, points, o.windowX, o.windowY, o.windowLines);
  if (o.fit) return FitWindow(p.width, p.height, points);
  return ChooseWindow(p.width, p.height, points);
}

}  // namespace

int ImportedCount(const SgfProblem& original, const SgfImportOptions& options) {
  if (!options.split) return 1;
  SgfProblem p;
  Message refusal;
  if (!Prepare(original, options, p, refusal)) return 1;
  return static_cast<int>(Parts(p, options.answer ? ReadAnswerLine(p) : AnswerLine{}, options).size());
}

void ImportSgfProblem(const SgfProblem& original, const SgfImportOptions& options, std::vector<SgfImported>& out) {
  SgfProblem p;
  Message refusal;
  if (!Prepare(original, options, p, refusal)) {
    SgfImported one;
    one.tree = original.tree;
    one.name = original.name;
    one.refused = true;
    one.refusal = refusal;
    out.push_back(std::move(one));
    return;
  }
  const AnswerLine line = options.answer ? ReadAnswerLine(p) : AnswerLine{};
  const std::vector<std::vector<SgfPoint>> parts = Parts(p, line, options);

  std::vector<bool> markupUsed(p.markup.size(), false);
  const std::size_t firstOut = out.size();
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const CropWindow w = WindowFor(p, parts[k], options);
    SgfImported one = BuildDiagram(p, parts[k], line.stones, w, markupUsed, options);
    one.part = static_cast<int>(k);
    out.push_back(std::move(one));
  }
  // What the tree as a whole leaves out is reported once, with its first
  // diagram; the answer line with the diagram that shows its first move.
  int leftOut = p.otherMarkup;
  for (bool used : markupUsed) leftOut += used ? 0 : 1;
  out[firstOut].report.markupLeftOut = leftOut;
  std::size_t answerAt = firstOut;
  for (std::size_t k = 0; k < parts.size() && !line.stones.empty(); ++k)
    if (Contains(parts[k], line.stones.front().point)) answerAt = firstOut + k;
  SgfImportReport& r = out[answerAt].report;
  r.answerShown = static_cast<int>(line.stones.size());
  r.answerStop = line.stop;
  r.answerStoppedAt = line.stoppedAt;
  r.answerAsMarks = line.asMarks;
}

std::vector<SgfImported> ImportSgfProblems(const std::vector<SgfProblem>& problems,
                                           const SgfImportOptions& options) {
  std::vector<SgfImported> out;
  out.reserve(problems.size());
  for (const SgfProblem& p : problems) ImportSgfProblem(p, options, out);
  return out;
}

std::vector<Message> ReportLines(const SgfImportReport& r) {
  std::vector<Message> lines = r.warnings;
  if (r.markupLeftOut > 0) lines.push_back(Message(kMarkupLeftOut, {std::to_string(r.markupLeftOut)}));
  if (r.answerAsMarks && r.answerShown > 0) lines.push_back(Message(kAnswerAsMarks));
  if (r.answerStoppedAt > 0) lines.push_back(StopLine(r));
  return lines;
}

std::string ProblemEntry(const SgfImported& one, int number) {
  constexpr std::string_view kSpace = "　";  // ideographic space: reads as a pause
  std::string entry = "問題 " + std::to_string(number);
  if (!one.name.empty()) entry.append(kSpace).append(one.name);
  entry.append(kSpace);
  if (one.refused) return entry + one.refusal.In(Language::kJapanese);
  // A window that fits has 5 to 9 lines.
  const int last = kFewestLines + static_cast<int>(std::size(kLayoutNames)) - 1;
  return entry.append(kLayoutNames[std::clamp(one.window.lines, kFewestLines, last) - kFewestLines]);
}

}  // namespace kelmo
