#include "io/kel_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "io/temp_folder.h"

namespace kelmo {
namespace {

using test::FileText;
using test::Fixture;
using test::PutFile;
using test::TempFolder;

std::string Zeros(int n) {
  std::string s;
  for (int k = 0; k < n; ++k) s += "0 ";
  return s;
}

// Every field, so that a comparison shows what a read changed or kept.
std::string Describe(const Diagram& d) {
  std::ostringstream o;
  o << "kind " << d.BoardKind << " lines " << LayoutOf(d).lines << " x " << LayoutOf(d).x[0] << ','
    << LayoutOf(d).x[1] << " y " << LayoutOf(d).y[0] << ',' << LayoutOf(d).y[1] << " top " << d.TopMargin
    << " sheet " << LayoutOf(d).sheetWidth << 'x' << LayoutOf(d).sheetHeight << '\n';
  for (int b = 0; b < 2; ++b)
    for (int i = 0; i < kMaxLines; ++i)
      for (int j = 0; j < kMaxLines; ++j)
        if (d.Grid[b][i][j] != 0) o << "grid " << b << i << j << '=' << d.Grid[b][i][j] << '\n';
  o << "count " << d.BrailleCellCount << '\n';
  for (int k = 0; k < kCellCapacity; ++k) {
    const BrailleCell& c = d.BrailleCells[k];
    if (c.x != 0 || c.y != 0 || c.pattern != 0)
      o << "cell " << k << ' ' << c.x << ',' << c.y << ',' << c.pattern << '\n';
  }
  return o.str();
}

// An open document with content on both boards and cells, so
// that a refused read visibly leaves it alone and a sound one replaces it.
Diagram Sample() {
  Diagram d;
  d.BoardKind = 91;
  d.TopMargin = 235;
  d.Grid[0][3][3] = 1;
  d.Grid[1][8][8] = 2;
  d.BrailleCells[0] = {40, 50, 25};
  d.BrailleCells[1] = {58, 50, 7};
  d.BrailleCellCount = 2;
  return d;
}

struct WriterCase {
  const char* name;
  std::function<void(Diagram&)> fill;
  std::string expected;
};

TEST(KelWriter, ExactText) {
  const WriterCase cases[] = {
      {"one 5x5 board, black stone at the top-left",
       [](Diagram& d) {
         d.BoardKind = 51;
         d.TopMargin = 160;
         d.Grid[0][0][0] = 1;
       },
       "51\r\n1 " + Zeros(49) + "\r\n0\r\n\r\n160"},
      {"two 6x6 boards, a star on board 1 and two cells",
       [](Diagram& d) {
         d.BoardKind = 62;
         d.TopMargin = 80;
         d.Grid[1][5][5] = 3;
         d.BrailleCells[0] = {100, 200, 25};
         d.BrailleCells[1] = {-3, 0, 63};
         d.BrailleCellCount = 2;
       },
       "62\r\n" + Zeros(71) + "3 \r\n2\r\n100 200 25 -3 0 63 \r\n80"},
  };
  TempFolder folder;
  ASSERT_TRUE(folder.ok());
  for (const WriterCase& c : cases) {
    Diagram d;
    c.fill(d);
    EXPECT_EQ(FormatDiagramText(d), c.expected) << c.name;
    const std::string path = folder.Path("out.kel");
    ASSERT_EQ(WriteDiagramFile(path, d), FileStatus::Ok) << c.name;
    EXPECT_EQ(FileText(path), c.expected) << c.name << ": file bytes";
  }
  EXPECT_EQ(Fixture("five_black_corner.kel"), cases[0].expected) << "fixture is the writer's text";
}

struct ReaderCase {
  const char* name;
  std::string text;
  // Fills the expected content into a cleared Sample(); null: refused.
  std::function<void(Diagram&)> expect;
};

TEST(KelReader, Inputs) {
  const std::string grid51 = "51 " + Zeros(50);
  const ReaderCase cases[] = {
      {"sound file", Fixture("five_black_corner.kel"),
       [](Diagram& e) {
         e.BoardKind = 51;
         e.Grid[0][0][0] = 1;
         e.TopMargin = 160;
       }},
      {"LF line ends, runs of blanks and tabs", Fixture("two_boards_lf_spaced.kel"),
       [](Diagram& e) {
         e.BoardKind = 52;
         e.Grid[0][0][0] = 1;
         e.Grid[1][4][4] = 2;
         e.BrailleCellCount = 1;
         e.BrailleCells[0] = {120, 300, 7};
         e.TopMargin = 205;
       }},
      {"signs on numbers, text after the margin", "+51 +1 -0 " + Zeros(48) + "0 +160 junk",
       [](Diagram& e) {
         e.BoardKind = 51;
         e.Grid[0][0][0] = 1;
         e.TopMargin = 160;
       }},
      {"ends before the margin", "71 " + Zeros(98) + "1 5 6 7 ",
       [](Diagram& e) {
         e.BoardKind = 71;
         e.BrailleCellCount = 1;
         e.BrailleCells[0] = {5, 6, 7};
       }},
      {"point codes and cells out of range kept",
       "51 -7 2147483647 " + Zeros(48) + "1 -5 99999 64 300",
       [](Diagram& e) {
         e.BoardKind = 51;
         e.Grid[0][0][0] = -7;
         e.Grid[0][0][1] = 2147483647;
         e.BrailleCellCount = 1;
         e.BrailleCells[0] = {-5, 99999, 64};
         e.TopMargin = 300;
       }},
      {"margin below the box", grid51 + "0 -2147483648",
       [](Diagram& e) {
         e.BoardKind = 51;
         e.TopMargin = 10;
       }},
      {"margin above the box", grid51 + "0 100000",
       [](Diagram& e) {
         e.BoardKind = 51;
         e.TopMargin = 500;
       }},
      {"layout code 54", Fixture("bad_kind.kel"), nullptr},
      {"layout code 0", "0 " + Zeros(10), nullptr},
      {"cell count 1001", grid51 + "1001", nullptr},
      {"cell count -1", grid51 + "-1 160", nullptr},
      {"word in the grid", "51 1 x 0", nullptr},
      {"decimal number", "51 1.5", nullptr},
      {"two signs", "51 +-1", nullptr},
      {"int overflow in the grid", "51 2147483648", nullptr},
      {"int underflow in a cell", grid51 + "1 -2147483649 0 0 160", nullptr},
      {"long digit run", "51 " + std::string(100000, '9'), nullptr},
      {"unit on the margin", grid51 + "0 160px", nullptr},
      {"empty file", "", nullptr},
      {"whitespace only", " \r\n\t\n\v\f ", nullptr},
      {"binary junk", std::string("\x7f" "ELF\x02\x01\x00\x00", 8), nullptr},
      {"NUL glued to the layout code", std::string("51\0 0 0", 7), nullptr},
  };
  for (const ReaderCase& c : cases) {
    Diagram d = Sample();
    Diagram expected = Sample();
    if (c.expect) {
      ClearContent(expected);
      c.expect(expected);
    }
    EXPECT_EQ(ReadDiagramText(c.text, d), c.expect != nullptr) << c.name;
    EXPECT_EQ(Describe(d), Describe(expected)) << c.name;
  }
}

// A file cut short (a full disk, a broken copy) would open as a smaller
// diagram: it is refused, saying where it ends. Only the top margin may be
// missing, as in files of older copies.
TEST(KelReader, FilesCutShortAreRefusedWithWhereTheyEnd) {
  const struct {
    const char* name;
    std::string text;
    DiagramCutShort::Where where;
    int declared, present;
  } cases[] = {
      {"ends inside the grid", "52\r\n1 2 3", DiagramCutShort::InTheBoards, 50, 3},
      {"only the layout code", "81", DiagramCutShort::InTheBoards, 128, 0},
      {"ends before the cell count", "51 " + Zeros(50), DiagramCutShort::BeforeTheCellCount, 0, 0},
      {"ends inside the cells", Fixture("cells_cut_short.kel"), DiagramCutShort::InTheCells, 9, 5},
  };
  for (const auto& c : cases) {
    Diagram d = Sample();
    const std::string before = Describe(d);
    DiagramCutShort cut;
    EXPECT_FALSE(ReadDiagramText(c.text, d, &cut)) << c.name;
    EXPECT_EQ(Describe(d), before) << c.name;
    EXPECT_EQ(cut.where, c.where) << c.name;
    EXPECT_EQ(cut.declared, c.declared) << c.name;
    EXPECT_EQ(cut.present, c.present) << c.name;
    EXPECT_FALSE(CutShortMessage(cut).empty()) << c.name;
  }
  DiagramCutShort cut;
  EXPECT_FALSE(ReadDiagramText("51 x", *std::make_unique<Diagram>(), &cut));
  EXPECT_EQ(cut.where, DiagramCutShort::No) << "a word is no file cut short";
}

struct GeometryCase {
  const char* name;
  std::string text;
  int top, x0, x1, y1, width, height;
};

TEST(KelReader, GeometryFollowsTheLayout) {
  const GeometryCase cases[] = {
      {"53 side by side, landscape at the stored margin", "53 " + Zeros(50) + "0 200",
       200, 78, 570, 200, 875, 620},
      {"62 opens at 80 whatever it stores", Fixture("six_double_margin.kel"), 80, 160, 160,
       494, 620, 875},
      {"52 lower board fixed", Fixture("two_boards_lf_spaced.kel"), 205, 190, 190, 520, 620,
       875},
      {"91 one board", "91 " + Zeros(162) + "0 160", 160, 70, 70, 234, 620, 875},
  };
  for (const GeometryCase& c : cases) {
    Diagram d;
    ASSERT_TRUE(ReadDiagramText(c.text, d)) << c.name;
    const int got[] = {d.TopMargin, LayoutOf(d).y[0], LayoutOf(d).x[0], LayoutOf(d).x[1], LayoutOf(d).y[1],
                       LayoutOf(d).sheetWidth, LayoutOf(d).sheetHeight};
    const int want[] = {c.top, c.top, c.x0, c.x1, c.y1, c.width, c.height};
    EXPECT_EQ(std::vector<int>(std::begin(got), std::end(got)),
              std::vector<int>(std::begin(want), std::end(want)))
        << c.name << " (top, y0, x0, x1, y1, width, height)";
  }
}

TEST(KelFile, RoundTripEveryLayout) {
  TempFolder folder;
  ASSERT_TRUE(folder.ok());
  constexpr int kCodes[] = {1, 2, 3, 101, 119, 50, 59, 69, 71, 89};
  for (const int kind : kBoardKinds) {
    Diagram d = Sample();
    ClearContent(d);
    d.BoardKind = kind;
    d.TopMargin = DefaultTopMargin(kind) == 80 ? 80 : 135;
    const int n = kind / 10;
    int k = 0;
    for (int b = 0; b < (HasSecondBoard(kind) ? 2 : 1); ++b)
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) d.Grid[b][i][j] = kCodes[k++ % 10];
    for (int c = 0; c < kCellCapacity; ++c) d.BrailleCells[c] = {8 + c % 34 * 18, 20 + c, c % 64};
    d.BrailleCellCount = kCellCapacity;

    const std::string path = folder.Path(std::to_string(kind) + ".kel");
    ASSERT_EQ(WriteDiagramFile(path, d), FileStatus::Ok) << kind;
    Diagram back = Sample();
    ASSERT_EQ(ReadDiagramFile(path, back), FileStatus::Ok) << kind;
    EXPECT_EQ(Describe(back), Describe(d)) << "layout " << kind;
  }
}

TEST(KelFile, OpenFailures) {
  TempFolder folder;
  ASSERT_TRUE(folder.ok());
  PutFile(folder.Path("bad.kel"), "54 0 0");
  const struct {
    const char* name;
    std::string path;
    FileStatus status;
  } cases[] = {
      {"missing file", folder.Path("none.kel"), FileStatus::CannotOpen},
      {"a folder", folder.path(), FileStatus::CannotOpen},
      {"not a diagram", folder.Path("bad.kel"), FileStatus::NotADiagram},
  };
  for (const auto& c : cases) {
    Diagram d = Sample();
    EXPECT_EQ(ReadDiagramFile(c.path, d), c.status) << c.name;
    EXPECT_EQ(Describe(d), Describe(Sample())) << c.name;
  }
}

// Limits the size of files this process writes; a write past it fails with
// EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    saved_handler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, saved_handler_);
  }

 private:
  rlimit saved_{};
  void (*saved_handler_)(int) = SIG_DFL;
};

struct SaveFailure {
  const char* name;
  // Makes the old file and returns {target, old file, folder to watch}.
  std::function<std::vector<std::string>(const TempFolder&)> arrange;
  bool limitFileSize;
  bool needsReadOnlyFolder;  // root writes there anyway
};

void PrintTo(const SaveFailure& c, std::ostream* os) { *os << c.name; }

class KelSaveFailure : public ::testing::TestWithParam<SaveFailure> {};

TEST_P(KelSaveFailure, KeepsTheOldFileAndLeavesNoTemporary) {
  const SaveFailure& c = GetParam();
  TempFolder folder;
  ASSERT_TRUE(folder.ok());
  const std::vector<std::string> paths = c.arrange(folder);
  const std::string& target = paths[0];
  const std::string& old = paths[1];
  const std::string& watched = paths[2];
  if (c.needsReadOnlyFolder && access(watched.c_str(), W_OK) == 0)
    GTEST_SKIP() << "running as root: a read-only folder is still writable";
  const std::string before = FileText(old);
  const std::string listing = TempFolder::ListingOf(watched);

  std::optional<FileSizeLimit> limit;
  if (c.limitFileSize) limit.emplace(16);
  const FileStatus status = WriteDiagramFile(target, Sample());
  limit.reset();

  EXPECT_EQ(status, FileStatus::CannotWrite);
  EXPECT_EQ(FileText(old), before) << "old file";
  EXPECT_EQ(TempFolder::ListingOf(watched), listing) << "folder holds a leftover";
}

std::vector<std::string> OldFileIn(const std::string& dir) {
  PutFile(dir + "/old.kel", "51 old");
  return {dir + "/old.kel", dir + "/old.kel", dir};
}

const SaveFailure kSaveFailures[] = {
    {"ReadOnlyFolder",
     [](const TempFolder& f) {
       mkdir(f.Path("ro").c_str(), 0755);
       auto paths = OldFileIn(f.Path("ro"));
       chmod(f.Path("ro").c_str(), 0555);
       return paths;
     },
     false, true},
    {"FolderIsARegularFile",
     [](const TempFolder& f) {
       PutFile(f.Path("plain.txt"), "old text");
       return std::vector<std::string>{f.Path("plain.txt") + "/x.kel", f.Path("plain.txt"),
                                       f.path()};
     },
     false, false},
    {"TargetIsAFolder",
     [](const TempFolder& f) {
       mkdir(f.Path("dir.kel").c_str(), 0755);
       PutFile(f.Path("dir.kel/inner"), "old text");
       return std::vector<std::string>{f.Path("dir.kel"), f.Path("dir.kel/inner"), f.path()};
     },
     false, false},
    {"WriteFailsMidway", [](const TempFolder& f) { return OldFileIn(f.path()); }, true, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, KelSaveFailure, ::testing::ValuesIn(kSaveFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KelFile, WithExtension) {
  const struct {
    const char* path;
    const char* ext;
    const char* expected;
  } cases[] = {
      {"problem1", ".kel", "problem1.kel"},
      {"a.b.txt", ".kel", "a.b.kel"},
      {"/x.y/z", ".kel", "/x.y/z.kel"},
      {"/home/u/Go.KEL", ".kel", "/home/u/Go.kel"},
      {"/home/u/sheet.kel", ".JPG", "/home/u/sheet.JPG"},
      {"trailing.", ".kel", "trailing.kel"},
      {"/tmp/.hidden", ".kel", "/tmp/.kel"},
      {"dir/", ".kel", "dir/.kel"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WithExtension(c.path, c.ext), c.expected) << c.path << " + " << c.ext;
}

}  // namespace
}  // namespace kelmo
