/*
 * Picks a caption out of an imported problem's texts and lays a caption out in braille under the
 * board. CaptionSource tries the problem's name, then its root comment, putting each through
 * JapaneseForms before judging it, so the tests need only know the Japanese spellings.
 * PlaceCaption converts the whole text before it touches the diagram, then appends cell after cell
 * to those the diagram already holds. A failed conversion therefore leaves the diagram as it was,
 * while a lack of room leaves the cells placed so far.
 */
#include "io/sgf_caption.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "braille/convert.h"
#include "braille/fold.h"
#include "model/editing.h"

namespace kelmo {

namespace {

// The Chinese forms of the characters of Go terms, and their Japanese ones.
struct CharacterForm {
  std::string_view chinese;
  std::string_view japanese;
};

// Matched by the exact bytes of one character, so a character without an entry passes through as
// it is. Several forms may lead to one: 气 and 氣 both give 気.
constexpr CharacterForm kJapaneseForms[] = {
    {"黑", "黒"}, {"杀", "殺"}, {"净", "浄"}, {"淨", "浄"}, {"气", "気"}, {"氣", "気"}, {"紧", "緊"},
    {"连", "連"}, {"斷", "断"}, {"题", "題"}, {"问", "問"}, {"图", "図"}, {"圖", "図"}, {"变", "変"},
    {"變", "変"}, {"败", "敗"}, {"胜", "勝"}, {"负", "負"}, {"边", "辺"}, {"邊", "辺"}, {"对", "対"},
    {"對", "対"}, {"长", "長"}, {"龙", "竜"}, {"龍", "竜"}, {"战", "戦"}, {"戰", "戦"}, {"块", "塊"},
    {"雙", "双"}, {"获", "獲"}, {"扑", "撲"}, {"关", "関"}, {"關", "関"}, {"飞", "飛"}, {"觉", "覚"},
    {"应", "応"}, {"應", "応"}, {"后", "後"}, {"误", "誤"}, {"补", "補"}, {"围", "囲"}, {"圍", "囲"},
};

constexpr std::size_t kShortPhrase = 20;  // characters

// The words a caption that says who plays first begins with.
constexpr std::string_view kSideWords[] = {"黒先", "白先", "黒番", "白番", "黒から", "白から",
                                           "Black to play", "White to play", "Black first", "White first"};

// Compares the very start of the text, case included: "Black to play and kill" names a side,
// "black to play" does not.
bool NamesSide(std::string_view text) {
  for (std::string_view word : kSideWords)
    if (text.substr(0, word.size()) == word) return true;
  return false;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): 黒先 is six bytes but two
// characters.
std::size_t CharacterCount(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// A name like a file's or an index's: one word of ASCII letters, digits
// and "-_.#/()" ("temp", "1-103", "GZP12", "prob_01.sgf").
bool IsFileLike(std::string_view text) {
  for (char c : text)
    if (!std::isalnum(static_cast<unsigned char>(c)) && std::string_view("-_.#/()").find(c) == std::string_view::npos)
      return false;
  return true;
}

// Strips the space character only. The result is a view into s and is valid only as long as the
// text behind s.
std::string_view TrimmedLine(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string JapaneseForms(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t at = pos;
    DecodeUtf8(text, pos);
    // Guarantees progress: if the decoder did not move, one byte is taken as it stands, so the
    // loop ends on any input.
    if (pos == at) ++pos;
    const std::string_view c = text.substr(at, pos - at);
    const auto form = std::find_if(std::begin(kJapaneseForms), std::end(kJapaneseForms),
                                   [&](const CharacterForm& f) { return f.chinese == c; });
    out.append(form == std::end(kJapaneseForms) ? c : form->japanese);
  }
  return out;
}

std::string CaptionSource(const SgfProblem& p) {
  std::string_view comment = p.comment;
  std::string_view firstLine;
  // Skips lines that are blank after trimming. The last line may have no line end; then the whole
  // rest is taken and comment becomes empty, which ends the loop.
  while (!comment.empty() && firstLine.empty()) {
    const std::size_t end = comment.find('\n');
    firstLine = TrimmedLine(comment.substr(0, end));
    comment.remove_prefix(end == std::string_view::npos ? comment.size() : end + 1);
  }
  for (const std::string_view source : {TrimmedLine(p.name), firstLine}) {
    const std::string text = JapaneseForms(source);
    // A text that names the side passes at any length; the limit and the file-name test apply to
    // the others. "Problem 5" passes with 9 characters because its space makes it unlike a file
    // name.
    if (!text.empty() && (NamesSide(text) || (CharacterCount(text) <= kShortPhrase && !IsFileLike(text))))
      return text;
  }
  return {};
}

std::string_view SideCaption(bool whiteFirst) { return whiteFirst ? "しろせん" : "くろせん"; }

bool PlaceCaption(Diagram& d, std::string_view utf8, Message& warning) {
  static constexpr Phrase kTooLong{"the caption is too long and is left out", "説明が長すぎるため付けませんでした"};
  static constexpr Phrase kCutShort{"the caption does not fit the sheet and is cut short",
                                    "説明がシートに収まらないため途中までにしました"};
  PendingBuffer cells;
  ConvertToBraille(FoldToConverterBytes(utf8), cells);
  if (cells.Overflow) {
    warning = Message(kTooLong);
    return false;
  }
  // The board square reaches half a grid step beyond the outer lines.
  const BoardLayout layout = LayoutOf(d);
  const int squareLeft = layout.x[0] - kGridStep / 2;
  // From the first to the last line there are lines - 1 steps; the half step more reaches the
  // square's edge.
  const int squareBottom = layout.y[0] + (layout.lines - 1) * kGridStep + kGridStep / 2;
  int writeX = squareLeft;
  int writeY = squareBottom + LinePitch;
  // Both limits are tested before a cell is written, so a wrap made for this cell is checked
  // against the sheet's bottom as well. An empty caption writes nothing and succeeds.
  for (int k = 0; k < cells.PendingCount; ++k) {
    if (writeX > layout.sheetWidth - kWriteRightEdge) {  // where the braille window stops too
      writeX = squareLeft;
      writeY += LinePitch;
    }
    // The row needs a full LinePitch of height above the sheet's end. The capacity test covers
    // cells that were in the diagram before the caption too, since both share one array.
    if (writeY + LinePitch > LayoutOf(d).sheetHeight || d.BrailleCellCount >= kCellCapacity) {
      warning = Message(kCutShort);
      return false;
    }
    d.BrailleCells[static_cast<std::size_t>(d.BrailleCellCount++)] = {writeX + kCellOffsetX, writeY + kCellOffsetY,
                                                                      cells.PendingCells[k]};
    writeX += CellPitch;
  }
  return true;
}

}  // namespace kelmo
