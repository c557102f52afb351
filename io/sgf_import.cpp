#include "io/sgf_import.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "io/sgf_caption.h"

namespace kelmo {
namespace {

// The letter marks' labels in capitals, half and full width; their other
// forms, and the kana's, are the marks' own (MarkOf).
constexpr std::string_view kCapitalLetterLabels[][2] = {
    {"A", "Ａ"}, {"B", "Ｂ"}, {"C", "Ｃ"}, {"D", "Ｄ"}, {"E", "Ｅ"}, {"F", "Ｆ"}, {"G", "Ｇ"}, {"H", "Ｈ"},
};
constexpr std::string_view kNumberLabels[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
constexpr std::string_view kWideNumberLabels[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９", "１０"};


// The one-board layouts an import makes, by their lines (5 to 9).
constexpr std::string_view kLayoutNames[] = {"五路盤", "六路盤", "七路盤", "八路盤", "九路盤"};
constexpr int kFewestLines = 5;

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The label's number 1 to 10, or 0.
int LabelNumber(std::string_view label) {
  for (int n = 0; n < kAnswerNumbers; ++n)
    if (label == kNumberLabels[n] || label == kWideNumberLabels[n]) return n + 1;
  return 0;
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
// has none and is left out.
int MarkupCode(const SgfMarkup& m, int at) {
  const bool stone = at == kBlack || at == kWhite;
  switch (m.kind) {
    case SgfMarkupKind::Triangle:
      return stone ? (at == kBlack ? kTriangleOnBlack : kTriangleOnWhite) : 0;
    case SgfMarkupKind::Mark:
      return at == kEmpty ? kStar : 0;
    case SgfMarkupKind::Label: {
      const std::string_view label = Trimmed(m.label);
      if (stone) {
        const int n = LabelNumber(label);
        return n == 0 ? 0 : NumberedAnswerMark(at == kBlack, n);
      }
      return at == kEmpty ? LabelMark(label) : 0;
    }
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

std::string StopLine(const SgfImportReport& r) {
  const std::string at = "解答の手順を " + std::to_string(r.answerStoppedAt) + " 手目で止めました（";
  switch (r.answerStop) {
    case AnswerStop::WrongColour: return at + "番号の色と手の色が違います）";
    case AnswerStop::PastLimit:
      return at + (r.answerAsMarks ? "解答マークは 10 までです）" : "番号は 19 までです）");
    case AnswerStop::PointTaken: return at + "石のある点への手です）";
    case AnswerStop::None:
    case AnswerStop::EndOfLine: break;
  }
  return "";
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
    out.refusal = CropRefusal(w);
    return out;
  }
  Diagram& d = out.diagram;
  d.BoardKind = w.lines * 10 + 1;
  d.TopMargin = DefaultTopMargin(d.BoardKind);
  auto cell = [&](SgfPoint q) -> int& { return d.Grid[0][q.x - w.startX][q.y - w.startY]; };
  for (const SgfPoint& s : stones)
    if (p.At(s) != 0) cell(s) = StoneCode(p.At(s));
  for (const AnswerStone& a : answers)
    if (Contains(stones, a.point)) cell(a.point) = a.code;
  SgfImportReport& r = out.report;
  for (std::size_t k = 0; k < p.markup.size(); ++k) {
    const SgfMarkup& m = p.markup[k];
    if (markupUsed[k] || !Inside(w, m.point)) continue;
    const int code = MarkupCode(m, cell(m.point));
    if (code == 0) continue;
    cell(m.point) = code;
    markupUsed[k] = true;
  }
  r.withoutFreeLine = w.withoutFreeLine;
  if (w.withoutFreeLine) r.warnings.push_back("空いた線を残せないため、切り口が石の上を通ります");
  if (w.largerThanBoard)
    r.warnings.push_back("盤が " + std::to_string(w.lines) + " 路より小さいため、盤の外の線も図に入ります");

  std::string caption;
  if (options.caption == CaptionChoice::Text) {
    caption = options.captionText;
  } else if (options.caption == CaptionChoice::Side) {
    if (p.toPlay == 0)
      r.warnings.push_back("手番が分からないため、説明を付けませんでした");
    else
      caption = std::string(SideCaption(p.toPlay == kSgfWhite));
  }
  std::string warning;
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

}  // namespace

int ImportedCount(const SgfProblem& original, const SgfImportOptions& options) {
  if (!options.split) return 1;
  const SgfProblem p = options.swap ? Swapped(original) : original;
  return static_cast<int>(Parts(p, options.answer ? ReadAnswerLine(p) : AnswerLine{}, options).size());
}

void ImportSgfProblem(const SgfProblem& original, const SgfImportOptions& options, std::vector<SgfImported>& out) {
  const SgfProblem p = options.swap ? Swapped(original) : original;
  const AnswerLine line = options.answer ? ReadAnswerLine(p) : AnswerLine{};
  const std::vector<std::vector<SgfPoint>> parts = Parts(p, line, options);

  std::vector<bool> markupUsed(p.markup.size(), false);
  const std::size_t firstOut = out.size();
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const CropWindow w = ChooseWindow(p.width, p.height, parts[k]);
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

std::vector<std::string> ReportLines(const SgfImportReport& r) {
  std::vector<std::string> lines = r.warnings;
  if (r.markupLeftOut > 0) lines.push_back("図にできない印を " + std::to_string(r.markupLeftOut) + " 個省きました");
  if (r.answerAsMarks && r.answerShown > 0)
    lines.push_back("白先のため、解答の手順を解答マークで示しました（点字の印刷には出ません）");
  if (r.answerStoppedAt > 0) lines.push_back(StopLine(r));
  return lines;
}

std::string ProblemEntry(const SgfImported& one, int number) {
  constexpr std::string_view kSpace = "　";  // ideographic space: reads as a pause
  std::string entry = "問題 " + std::to_string(number);
  if (!one.name.empty()) entry.append(kSpace).append(one.name);
  entry.append(kSpace);
  if (one.refused) return entry + one.refusal;
  // A window that fits has 5 to 9 lines.
  const int last = kFewestLines + static_cast<int>(std::size(kLayoutNames)) - 1;
  return entry.append(kLayoutNames[std::clamp(one.window.lines, kFewestLines, last) - kFewestLines]);
}

}  // namespace kelmo
