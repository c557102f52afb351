#include "io/kel_file.h"

#include <algorithm>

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

// Everything after BoardKind, in file order. A file may end anywhere: what
// was read stays and the rest keeps its cleared or previous value.
Field ReadBody(TokenReader& tokens, Diagram& d) {
  const int n = d.BoardKind / 10;
  for (auto& board : d.Grid)
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        if (const Field f = ReadInt(tokens, board[i][j]); f != Field::Read) return f;
  int count = 0;
  if (const Field f = ReadInt(tokens, count); f != Field::Read) return f;
  if (count < 0 || count > kCellCapacity) return Field::Bad;
  d.BrailleCellCount = count;
  for (int k = 0; k < count; ++k) {
    BrailleCell& c = d.BrailleCells[k];
    for (int* v : {&c.x, &c.y, &c.pattern})
      if (const Field f = ReadInt(tokens, *v); f != Field::Read) return f;
  }
  return ReadInt(tokens, d.TopMargin);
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

bool ReadDiagramText(std::string_view text, Diagram& d) {
  TokenReader tokens(text);
  int kind = 0;
  if (ReadInt(tokens, kind) != Field::Read || !IsBoardKind(kind)) return false;
  Diagram next = d;
  next.BoardKind = kind;
  ClearContent(next);
  if (ReadBody(tokens, next) == Field::Bad) return false;
  next.TopMargin = HasFixedTopMargin(kind) ? DefaultTopMargin(kind)
                              : std::clamp(next.TopMargin, kTopMarginMin, kTopMarginMax);
  d = next;
  return true;
}

FileStatus ReadDiagramFile(const std::string& path, Diagram& d, FileSnapshot* read) {
  std::string text;
  if (ReadWholeFile(path, text) != ReadStatus::Ok) return FileStatus::CannotOpen;
  if (!ReadDiagramText(text, d)) return FileStatus::NotADiagram;
  if (read) *read = FileSnapshot(text);
  return FileStatus::Ok;
}

FileStatus WriteDiagramFile(const std::string& path, const Diagram& d, FileSnapshot* written) {
  const std::string text = FormatDiagramText(d);
  if (!WriteFileAtomically(path, text)) return FileStatus::CannotWrite;
  if (written) *written = FileSnapshot(text);
  return FileStatus::Ok;
}

std::string WithExtension(const std::string& path, const std::string& ext) {
  const std::size_t slash = path.rfind('/');
  const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < name) return path + ext;
  return path.substr(0, dot) + ext;
}

}  // namespace kelmo
