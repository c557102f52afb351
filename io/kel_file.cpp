#include "io/kel_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <functional>
#include <vector>

#include "io/file_access.h"
#include "io/text_tokens.h"

namespace kelmo {
namespace {

enum class Field { Read, Missing, Bad };

Field ReadInt(TokenReader& tokens, int& value) {
  std::string_view word;
  if (!tokens.Next(word)) return Field::Missing;
  return ParseInt(word, value) ? Field::Read : Field::Bad;
}

// Everything after BoardKind, in file order. Only the top margin may be
// missing (older files end before it); a file that ends earlier says where
// in cut.
Field ReadBody(TokenReader& tokens, Diagram& d, DiagramCutShort& cut) {
  const int n = d.BoardKind / 10;
  int present = 0;
  for (auto& board : d.Grid)
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j, ++present)
        if (const Field f = ReadInt(tokens, board[i][j]); f != Field::Read) {
          if (f == Field::Missing) cut = {DiagramCutShort::InTheBoards, 2 * n * n, present};
          return f;
        }
  int count = 0;
  if (const Field f = ReadInt(tokens, count); f != Field::Read) {
    if (f == Field::Missing) cut = {DiagramCutShort::BeforeTheCellCount, 0, 0};
    return f;
  }
  if (count < 0 || count > kCellCapacity) return Field::Bad;
  d.BrailleCellCount = count;
  present = 0;
  for (int k = 0; k < count; ++k) {
    BrailleCell& c = d.BrailleCells[k];
    for (int* v : {&c.x, &c.y, &c.pattern}) {
      if (const Field f = ReadInt(tokens, *v); f != Field::Read) {
        if (f == Field::Missing) cut = {DiagramCutShort::InTheCells, 3 * count, present};
        return f;
      }
      ++present;
    }
  }
  const Field margin = ReadInt(tokens, d.TopMargin);
  return margin == Field::Missing ? Field::Read : margin;
}

}  // namespace

std::string FormatDiagramText(const Diagram& d) {
  const int n = std::clamp(d.BoardKind / 10, 0, kMaxLines);
  const int count = std::clamp(d.BrailleCellCount, 0, kCellCapacity);
  std::string out;
  out.reserve(32 + 12 * (2 * n * n + 3 * count));
  AppendInt(out, d.BoardKind);
  out += "\r\n";
  // Board 1 is written also for single-board layouts; readers expect it.
  for (const auto& board : d.Grid)
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        AppendInt(out, board[i][j]);
        out += ' ';
      }
  out += "\r\n";
  AppendInt(out, count);
  out += "\r\n";
  for (int k = 0; k < count; ++k) {
    const BrailleCell& c = d.BrailleCells[k];
    for (int v : {c.x, c.y, c.pattern}) {
      AppendInt(out, v);
      out += ' ';
    }
  }
  out += "\r\n";
  AppendInt(out, d.TopMargin);
  return out;
}

bool ReadDiagramText(std::string_view text, Diagram& d, DiagramCutShort* cut) {
  TokenReader tokens(text);
  int kind = 0;
  if (ReadInt(tokens, kind) != Field::Read || !IsBoardKind(kind)) return false;
  Diagram next = d;
  next.BoardKind = kind;
  ClearContent(next);
  DiagramCutShort where;
  if (ReadBody(tokens, next, where) != Field::Read) {
    if (cut) *cut = where;
    return false;
  }
  next.TopMargin = HasFixedTopMargin(kind) ? DefaultTopMargin(kind)
                              : std::clamp(next.TopMargin, kTopMarginMin, kTopMarginMax);
  d = next;
  return true;
}

FileStatus ReadDiagramFile(const std::string& path, Diagram& d, FileSnapshot* read, DiagramCutShort* cut) {
  std::string text;
  if (ReadWholeFile(path, text) != ReadStatus::Ok) return FileStatus::CannotOpen;
  if (!ReadDiagramText(text, d, cut)) return FileStatus::NotADiagram;
  if (read) *read = FileSnapshot(text);
  return FileStatus::Ok;
}

FileStatus WriteDiagramFile(const std::string& path, const Diagram& d, FileSnapshot* written,
                            const FileSnapshot* expected) {
  const std::string text = FormatDiagramText(d);
  int error = 0;
  const auto unchanged = [&] { return !expected->ChangedOnDisk(path); };
  if (!WriteFileAtomically(path, text, &error, expected ? std::function<bool()>(unchanged) : nullptr))
    return error == ECANCELED ? FileStatus::ChangedOnDisk : FileStatus::CannotWrite;
  if (written) *written = FileSnapshot(text);
  return FileStatus::Ok;
}

namespace {

constexpr Phrase kNotADiagram{"not a diagram (.kel) file", "ＫＥＬファイルとして読み込めませんでした。"};
constexpr Phrase kCannotOpen{"cannot open the file\n%1", "ファイルを開けませんでした。\n%1"};
constexpr Phrase kCutShortInTheBoards{"the file ends early: its layout declares %1 point codes, it holds %2",
                                      "ファイルが途中で終わっています（盤の点 %1 個のうち %2 個しかありません）。"};
constexpr Phrase kCutShortBeforeTheCellCount{"the file ends early: the braille cell count is missing",
                                             "ファイルが途中で終わっています（点字のマスの数がありません）。"};
constexpr Phrase kCutShortInTheCells{"the file ends early: its cell count declares %1 numbers, it holds %2",
                                     "ファイルが途中で終わっています（点字のマスの値 %1 個のうち %2 個しかありません）。"};

}  // namespace

Message CutShortMessage(const DiagramCutShort& cut) {
  const std::vector<Message> counts = {std::to_string(cut.declared), std::to_string(cut.present)};
  switch (cut.where) {
    case DiagramCutShort::InTheBoards: return Message(kCutShortInTheBoards, counts);
    case DiagramCutShort::BeforeTheCellCount: return Message(kCutShortBeforeTheCellCount);
    case DiagramCutShort::InTheCells: return Message(kCutShortInTheCells, counts);
    case DiagramCutShort::No: break;
  }
  return Message();
}

Message NotADiagramMessage() { return Message(kNotADiagram); }

Message CannotOpenMessage(const std::string& path) { return Message(kCannotOpen, {path}); }

std::string WithExtension(const std::string& path, const std::string& ext) {
  const std::size_t slash = path.rfind('/');
  const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < name) return path + ext;
  return path.substr(0, dot) + ext;
}

bool HasExtension(std::string_view path, std::string_view extension) {
  return path.size() >= extension.size() &&
         std::equal(extension.begin(), extension.end(), path.end() - extension.size(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace kelmo
