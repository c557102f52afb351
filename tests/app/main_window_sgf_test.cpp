// SGF in the editor: 開く with an SGF file (one problem, a collection with
// its list, a file or problem that is refused) and ＳＧＦファイルで保存 (a
// round trip, a failed write).
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QUrl>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <new>

#include "app/main_window.h"
#include "io/file_access.h"
#include "io/kel_file.h"
#include "support/editor_window.h"
#include "support/scripted_dialogs.h"
#include "ui/sheet_view.h"
#include "support/child.h"

namespace kelmo {
namespace {

const QString kSaveQuestion = QStringLiteral("データに変更がありました。ＫＥＬファイルを保存しますか？");
const QString kSameName = QStringLiteral("同名のファイルが存在します。上書きしますか？");

// A corner problem in the lower right of a 19×19 board, with one mark no
// diagram has (SQ) to be reported.
constexpr char kCornerProblem[] = "(;FF[4]GM[1]SZ[19]GN[隅]PL[B]AB[sr][rs]AW[ss]SQ[qq];B[qs])";

// Three problems: a 五路盤, an 八路盤 and one too spread out for any layout.
constexpr char kCollection[] =
    "(;FF[4]GM[1]SZ[19]GN[一]PL[B]AB[aa]AW[ba])\n"
    "(;FF[4]GM[1]SZ[19]GN[二]PL[W]AB[aa][ga])\n"
    "(;FF[4]GM[1]SZ[19]PL[B]AB[aa][jj][ss])\n";

using Editor = EditorWindow;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

// This process's address space in bytes, from /proc.
long long AddressSpace() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long long kb = 0;
  while (status >> key)
    if (key == "VmSize:" && status >> kb) return kb * 1024;
  return 0;
}

std::string Contents(const std::string& path) {
  std::string text;
  ReadWholeFile(path, text);
  return text;
}

class SgfInTheEditor : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString Path(const QString& name) const { return dir.filePath(name); }
  std::string Bytes(const QString& name) const { return QFile::encodeName(Path(name)).toStdString(); }
  QString Write(const QString& name, const std::string& text) const {
    EXPECT_TRUE(WriteFileAtomically(Bytes(name), text));
    return Path(name);
  }
  // A 五路盤 with a black stone at (2, 2), saved as mine.kel and changed since.
  void ChangedDiagram(Editor& e) {
    QFile::remove(Path(QStringLiteral("mine.kel")));
    e.main.NewDiagram(51);
    e.Click(0, 2, 2);
    e.dialogs.ChooseFile(Path(QStringLiteral("mine.kel")));
    ASSERT_TRUE(e.main.SaveAs());
    e.Click(0, 3, 3);
    ASSERT_EQ(e.session.Changed, 1);
  }
  // Nothing of the open diagram changed: ChangedDiagram's still.
  void ExpectUntouched(Editor& e, const char* what) {
    EXPECT_EQ(e.d.BoardKind, 51) << what;
    EXPECT_EQ(e.d.Grid[0][2][2], kBlack) << what;
    EXPECT_EQ(e.d.Grid[0][3][3], kBlack) << what;
    EXPECT_EQ(e.session.Changed, 1) << what;
    EXPECT_EQ(e.session.FileName, Bytes(QStringLiteral("mine.kel"))) << what;
    EXPECT_TRUE(e.dialogs.Exhausted()) << what;
  }
  QTemporaryDir dir;
};

TEST_F(SgfInTheEditor, OneProblemOpensCroppedAndUnsaved) {
  const QString sgf = Write(QStringLiteral("corner.sgf"), kCornerProblem);
  Editor e;
  ChangedDiagram(e);
  e.dialogs.AnswerMessage(Reply::No);  // the save question: go on without saving
  e.dialogs.ChooseFile(sgf);
  e.dialogs.PickItem(0);               // the chooser, for its options
  e.dialogs.AnswerMessage(Reply::Ok);  // what was left out
  ASSERT_TRUE(Child<QAction>(e.main, "OpenM")->isEnabled());
  Child<QAction>(e.main, "OpenM")->trigger();

  // filters[0] is ChangedDiagram's save.
  EXPECT_TRUE(e.dialogs.filters.value(1).split(QStringLiteral(";;")).contains(QStringLiteral("ＳＧＦファイル (*.sgf)")))
      << e.dialogs.filters.value(1).toStdString();
  ASSERT_EQ(e.dialogs.messages.size(), 2);
  EXPECT_EQ(e.dialogs.messages[0], kSaveQuestion);
  EXPECT_EQ(e.dialogs.messages[1], QStringLiteral("図にできない印を 1 個省きました"));
  EXPECT_EQ(e.dialogs.choiceItems, QStringList{QStringLiteral("問題 1　隅　五路盤")});
  // The lower-right corner: the window ends at the board's last line.
  EXPECT_EQ(e.d.BoardKind, 51);
  EXPECT_EQ(e.d.Grid[0][4][3], kBlack);
  EXPECT_EQ(e.d.Grid[0][3][4], kBlack);
  EXPECT_EQ(e.d.Grid[0][4][4], kWhite);
  EXPECT_EQ(e.d.Grid[0][2][2], kEmpty) << "nothing left of the diagram before";
  EXPECT_EQ(e.d.Grid[0][3][3], kEmpty);
  EXPECT_GT(e.d.BrailleCellCount, 0) << "who plays first, under the board";
  EXPECT_EQ(e.session.Changed, 1);
  EXPECT_EQ(e.session.FileName, Bytes(QStringLiteral("corner.kel")));
  EXPECT_EQ(Child<QLineEdit>(e.main, "FileNameE")->text(), Path(QStringLiteral("corner.kel")));
  EXPECT_TRUE(Child<QMenu>(e.main, "SaveM")->menuAction()->isEnabled());

  // 上書き保存 asks for a name first, proposing the SGF's name with .kel,
  // and the SGF itself is never replaced.
  e.dialogs.ChooseFile(Path(QStringLiteral("corner.kel")));
  ASSERT_TRUE(e.main.Save());
  EXPECT_EQ(e.dialogs.proposals.mid(1).join('|').toStdString(), Path(QStringLiteral("corner.kel")).toStdString());
  EXPECT_EQ(e.session.Changed, 0);
  Diagram saved;
  ASSERT_EQ(ReadDiagramFile(Bytes(QStringLiteral("corner.kel")), saved), FileStatus::Ok);
  EXPECT_EQ(saved.Grid[0][4][4], kWhite);
  EXPECT_EQ(Contents(Bytes(QStringLiteral("corner.sgf"))), kCornerProblem);
  EXPECT_TRUE(e.dialogs.Exhausted());
}

// An opened problem starts a history of its own, as an opened file does;
// with no file of its own yet, undoing every edit leaves it unsaved.
TEST_F(SgfInTheEditor, AnOpenedProblemIsOneStateOfItsOwn) {
  const QString sgf = Write(QStringLiteral("corner.sgf"), kCornerProblem);
  Editor e;
  ChangedDiagram(e);
  ASSERT_TRUE(Child<QAction>(e.main, "UndoM")->isEnabled());
  e.dialogs.AnswerMessage(Reply::No);
  e.dialogs.PickItem(0);
  e.dialogs.AnswerMessage(Reply::Ok);  // what was left out
  ASSERT_TRUE(e.main.OpenPath(Bytes(QStringLiteral("corner.sgf"))));
  EXPECT_FALSE(Child<QAction>(e.main, "UndoM")->isEnabled()) << "nothing of the diagram before can be undone into it";
  EXPECT_EQ(e.session.Changed, 1);
  const Diagram opened = e.d;
  e.Click(0, 0, 0);
  ASSERT_EQ(e.d.Grid[0][0][0], kBlack);
  ASSERT_TRUE(Child<QAction>(e.main, "UndoM")->isEnabled());
  Child<QAction>(e.main, "UndoM")->trigger();
  EXPECT_EQ(e.d.Grid[0][0][0], kEmpty);
  EXPECT_EQ(e.d.Grid[0][4][4], opened.Grid[0][4][4]);
  EXPECT_FALSE(Child<QAction>(e.main, "UndoM")->isEnabled());
  EXPECT_EQ(e.session.Changed, 1) << "still not saved anywhere";
  e.dialogs.ChooseFile(Path(QStringLiteral("corner.kel")));
  ASSERT_TRUE(e.main.Save());
  EXPECT_EQ(e.session.Changed, 0);
  EXPECT_TRUE(e.dialogs.Exhausted());
}

TEST_F(SgfInTheEditor, ACollectionOffersItsProblems) {
  const QStringList entries = {
      QStringLiteral("問題 1　一　五路盤"),
      QStringLiteral("問題 2　二　八路盤"),
      QStringLiteral("問題 3　九路盤に収まりません（石が 19×19 路に広がっています）"),
  };
  struct Case {
    const char* what;
    std::optional<int> pick;
    int kind;            // the layout opened; 0 when nothing opens
    QString refusal;     // the message for a problem that cannot be a diagram
  } cases[] = {
      {"the second problem", 1, 81, {}},
      {"the first problem", 0, 51, {}},
      {"キャンセル", std::nullopt, 0, {}},
      {"a problem too large",
       2,
       0,
       QStringLiteral("この問題は図にできません。\n九路盤に収まりません（石が 19×19 路に広がっています）")},
  };
  const QString sgf = Write(QStringLiteral("set.sgf"), kCollection);
  for (const Case& c : cases) {
    Editor e;
    ChangedDiagram(e);
    e.dialogs.AnswerMessage(Reply::No);
    e.dialogs.ChooseFile(sgf);
    e.dialogs.PickItem(c.pick);
    if (!c.refusal.isEmpty()) e.dialogs.AnswerMessage(Reply::Ok);
    EXPECT_EQ(e.main.OpenChosenFile(), c.kind != 0) << c.what;
    EXPECT_EQ(e.dialogs.choiceItems, entries) << c.what;
    EXPECT_EQ(e.dialogs.titles.value(2), QStringLiteral("ＳＧＦの問題を選ぶ")) << c.what;
    if (c.kind == 0) {
      EXPECT_EQ(e.dialogs.messages.mid(1), c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal}) << c.what;
      ExpectUntouched(e, c.what);
      continue;
    }
    EXPECT_EQ(e.d.BoardKind, c.kind) << c.what;
    EXPECT_EQ(e.d.Grid[0][0][0], kBlack) << c.what;
    EXPECT_EQ(e.d.Grid[0][c.kind == 81 ? 6 : 1][0], c.kind == 81 ? kBlack : kWhite) << c.what;
    EXPECT_EQ(e.d.Grid[0][2][2], kEmpty) << c.what;
    EXPECT_EQ(e.session.Changed, 1) << c.what;
    EXPECT_EQ(e.session.FileName, Bytes(QStringLiteral("set.kel"))) << c.what;
  }
}

// The chooser offers the import's options: 九路に切り取る only where the
// problem is too wide, and what is chosen makes the diagram.
TEST_F(SgfInTheEditor, TheChooserOpensAProblemAsTheOptionsSay) {
  const QString sgf = Write(QStringLiteral("options.sgf"),
                            "(;FF[4]SZ[19]GN[広い]PL[B]AB[ac][bc][cc][dc][kc]AW[bd][cd])\n"
                            "(;FF[4]SZ[19]GN[手順];B[ab];W[aa];B[ba];W[dd];B[cc])\n");
  struct Case {
    const char* what;
    ProblemChoice choice;
    std::vector<std::pair<int, int>> points;  // Grid[0][x][y] == code, as x * 100 + y and code
    int kind;
  } cases[] = {
      {"the wide one cut to 9 x 9", {0, false, 0, true}, {{0 * 100 + 2, kBlack}, {1 * 100 + 3, kWhite}}, 91},
      {"the one made by moves, at move 4, its answer numbered",
       {1, true, 4, false},
       {{0, kEmpty}, {1, kBlack}, {100, kBlack}, {303, kWhite}, {202, 101}},
       51},
  };
  for (const Case& c : cases) {
    Editor e;
    e.dialogs.ChooseFile(sgf);
    e.dialogs.PickProblem(c.choice);
    e.dialogs.AnswerMessage(Reply::Ok);  // what was left out, if anything
    ASSERT_TRUE(e.main.OpenChosenFile()) << c.what << ": " << e.dialogs.messages.join('|').toStdString();
    EXPECT_EQ(e.dialogs.choiceItems,
              (QStringList{QStringLiteral("問題 1　広い　九路盤に収まりません（石が 11×2 路に広がっています）"),
                           QStringLiteral("問題 2　手順　配置の石がありません（局面が着手で作られています）。"
                                          "手数を指定すると、その手までを打った局面を図にします（--at-move N）")}))
        << c.what;
    EXPECT_EQ(e.dialogs.fitOffered, (std::vector<bool>{true, false})) << c.what;
    EXPECT_EQ(e.d.BoardKind, c.kind) << c.what;
    for (const auto& [at, code] : c.points) EXPECT_EQ(e.d.Grid[0][at / 100][at % 100], code) << c.what << " " << at;
  }
}

TEST_F(SgfInTheEditor, ARefusedFileShowsWhyAndChangesNothing) {
  struct Case {
    const char* what;
    const char* text;
    const char* reason;  // the end of the message
    bool opens;          // the file is read and its problem chosen
  } cases[] = {
      {"not SGF", "hello", "SGF ファイルではありません（「(;」で始まる棋譜がありません）", false},
      {"a point outside the board", "(;FF[4]SZ[9]\nAB[aa][jj])", "2 行 8 列: ", false},
      {"an unclosed tree", "(;FF[4]SZ[9]AB[aa]", " 列: ", false},
      {"one problem too large", "(;FF[4]SZ[19]PL[B]AB[aa][ss])",
       "九路盤に収まりません（石が 19×19 路に広がっています）", true},
      {"a position made by moves", "(;FF[4]SZ[19];B[aa];W[ba])", "配置の石がありません", true},
  };
  for (const Case& c : cases) {
    const QString sgf = Write(QStringLiteral("bad.sgf"), c.text);
    Editor e;
    ChangedDiagram(e);
    e.dialogs.AnswerMessage(Reply::No);
    e.dialogs.ChooseFile(sgf);
    if (c.opens) e.dialogs.PickItem(0);
    e.dialogs.AnswerMessage(Reply::Ok);
    EXPECT_FALSE(e.main.OpenChosenFile()) << c.what;
    ASSERT_EQ(e.dialogs.messages.size(), 2) << c.what;
    const QString shown = e.dialogs.messages[1];
    EXPECT_TRUE(shown.contains(QString::fromUtf8(c.reason))) << c.what << ": " << shown.toStdString();
    if (!shown.startsWith(QStringLiteral("この問題"))) {
      EXPECT_TRUE(shown.startsWith(QStringLiteral("ＳＧＦファイルを読めませんでした。\n") + sgf + "\n"))
          << c.what << ": " << shown.toStdString();
    }
    ExpectUntouched(e, c.what);
  }
}

// What is not a readable file is refused at once, whichever way it came:
// a path from the command line or a file dropped on the window.
TEST_F(SgfInTheEditor, HostileFilesAreRefusedAtOnce) {
  const std::string fifo = Bytes(QStringLiteral("fifo.sgf"));
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string sparse = Bytes(QStringLiteral("huge.sgf"));
  const int fd = ::open(sparse.c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, 1LL << 30), 0);
  ::close(fd);
  struct Case {
    const char* what;
    std::string path;
    const char* reason;
  } cases[] = {
      {"a FIFO without a writer", fifo, "ファイルではありません"},
      {"a 1 GB sparse file", sparse, "ファイルが 64 MB を超えています"},
  };
  for (const Case& c : cases)
    for (bool dropped : {false, true}) {
      Editor e;
      ChangedDiagram(e);
      e.dialogs.AnswerMessage(Reply::No);
      e.dialogs.AnswerMessage(Reply::Ok);
      QElapsedTimer clock;
      clock.start();
      if (dropped) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(c.path)))});
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&e.main, &enter);
        EXPECT_TRUE(enter.isAccepted()) << c.what << ": an .sgf file is taken";
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&e.main, &drop);
      } else {
        EXPECT_FALSE(e.main.OpenPath(c.path)) << c.what;
      }
      EXPECT_LT(clock.elapsed(), 1000) << c.what;
      EXPECT_EQ(e.dialogs.messages.value(1), QStringLiteral("ＳＧＦファイルを読めませんでした。\n%1\n%2")
                                                 .arg(QString::fromStdString(c.path), QString::fromUtf8(c.reason)))
          << c.what << (dropped ? ", dropped" : "");
      ExpectUntouched(e, c.what);
    }
}

// The largest collection the reader takes, 100,000 problems, opens in
// bounded memory: a diagram of every problem at once would take over a
// gigabyte.
TEST_F(SgfInTheEditor, TheLargestCollectionOpensInBoundedMemory) {
  if (kSanitized) GTEST_SKIP() << "the sanitizer's shadow memory defeats an address-space limit";
  constexpr int kProblems = 100000;
  std::string text;
  for (int k = 0; k < kProblems; ++k) text += "(;SZ[19]PL[B]AB[aa])";
  const QString sgf = Write(QStringLiteral("many.sgf"), text);
  Editor e;
  e.dialogs.PickItem(kProblems - 1);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::alarm(60);
    const rlim_t limit = static_cast<rlim_t>(AddressSpace()) + (400u << 20);
    const rlimit space{limit, limit};
    ::setrlimit(RLIMIT_AS, &space);
    try {
      const bool opened = e.main.OpenPath(QFile::encodeName(sgf).toStdString());
      const bool listed = e.dialogs.choiceItems.size() == kProblems &&
                          e.dialogs.choiceItems.back() == QStringLiteral("問題 100000　五路盤");
      ::_exit((opened && e.d.Grid[0][0][0] == kBlack ? 0 : 1) | (listed ? 0 : 2));
    } catch (const std::bad_alloc&) {
      ::_exit(4);
    }
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status) & 1, 0) << "the last problem did not open";
  EXPECT_EQ(WEXITSTATUS(status) & 2, 0) << "not every problem listed";
  EXPECT_EQ(WEXITSTATUS(status) & 4, 0) << "out of memory";
}

// Every kind of point an SGF can carry without the answer line goes out and
// comes back through the editor unchanged.
TEST_F(SgfInTheEditor, SavedAsSgfOpensAsTheSameBoard) {
  const int codes[] = {kBlack, kWhite, kStar, 50, 59, 60, 69, 70, 71, 72, 79, 80, 89};
  Editor e;
  e.main.NewDiagram(71);
  int k = 0;
  for (int code : codes) {
    e.d.Grid[0][k % 7][k / 7] = code;
    ++k;
  }
  e.dialogs.ChooseFile(Path(QStringLiteral("out")));  // the extension is added
  ASSERT_TRUE(Child<QAction>(e.main, "SgfSaveM")->isEnabled());
  Child<QAction>(e.main, "SgfSaveM")->trigger();
  EXPECT_TRUE(e.dialogs.messages.isEmpty()) << e.dialogs.messages.join("|").toStdString();
  EXPECT_EQ(e.dialogs.titles.value(0), QStringLiteral("ＳＧＦファイルで保存"));
  EXPECT_EQ(e.dialogs.filters.value(0), QStringLiteral("ＳＧＦファイル (*.sgf)"));
  EXPECT_TRUE(e.dialogs.proposals.value(0).endsWith(QStringLiteral("newKelmo.sgf")));
  const std::string written = Contents(Bytes(QStringLiteral("out.sgf")));
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written.find("(;FF[4]"), 0u);
  EXPECT_EQ(e.session.FileName.substr(e.session.FileName.size() - 12), "newKelmo.kel")
      << "an export: the diagram's own file stays";

  Editor back;
  back.dialogs.ChooseFile(Path(QStringLiteral("out.sgf")));
  back.dialogs.PickItem(0);
  back.dialogs.AnswerMessage(Reply::Ok);  // no one to play first: no caption
  ASSERT_TRUE(back.main.OpenChosenFile());
  EXPECT_EQ(back.d.BoardKind, 71);
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 7; ++j) EXPECT_EQ(back.d.Grid[0][i][j], e.d.Grid[0][i][j]) << i << "," << j;
}

// A write that fails is shown with its reason; the SGF already there stays.
TEST_F(SgfInTheEditor, AFailedSgfSaveKeepsTheOldFile) {
  const std::string old = "(;FF[4]SZ[9]AB[ee])";
  Write(QStringLiteral("kept.sgf"), old);
  ASSERT_EQ(::chmod(Bytes(QStringLiteral("kept.sgf")).c_str(), 0444), 0);
  Editor e;
  e.main.NewDiagram(51);
  e.Click(0, 1, 1);
  e.dialogs.ChooseFile(Path(QStringLiteral("kept.sgf")));
  e.dialogs.AnswerMessage(Reply::Yes);  // overwrite
  e.dialogs.AnswerMessage(Reply::Ok);
  EXPECT_FALSE(e.main.SaveSgf());
  EXPECT_EQ(e.dialogs.messages,
            QStringList({kSameName, QStringLiteral("ＳＧＦファイルを保存できませんでした。\n%1\n%2")
                                        .arg(Path(QStringLiteral("kept.sgf")),
                                             QString::fromLocal8Bit(std::strerror(EACCES)))}));
  EXPECT_EQ(Contents(Bytes(QStringLiteral("kept.sgf"))), old);
  EXPECT_EQ(e.session.Changed, 1);
  ::chmod(Bytes(QStringLiteral("kept.sgf")).c_str(), 0644);

  // いいえ on the same-name question asks for another name.
  e.dialogs.ChooseFile(Path(QStringLiteral("kept.sgf")));
  e.dialogs.AnswerMessage(Reply::No);
  e.dialogs.ChooseFile(Path(QStringLiteral("other.sgf")));
  EXPECT_TRUE(e.main.SaveSgf());
  EXPECT_EQ(Contents(Bytes(QStringLiteral("kept.sgf"))), old);
  EXPECT_FALSE(Contents(Bytes(QStringLiteral("other.sgf"))).empty());
  EXPECT_TRUE(e.dialogs.Exhausted());
}

}  // namespace
}  // namespace kelmo
