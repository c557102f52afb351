// The file commands where work could be lost: the save question's キャンセル,
// 上書き保存 of a new diagram, a file changed by another editor, a picture
// that cannot be written, and file names that are not UTF-8.
#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <functional>

#include <QRadioButton>
#include "app/main_window.h"
#include "io/file_access.h"
#include "io/kel_file.h"
#include "support/editor_window.h"
#include "support/scripted_dialogs.h"
#include "ui/sheet_view.h"

namespace kelmo {
namespace {

// These texts are compared whole with the messages the scripted dialogs record, so a change of
// wording in the editor needs the same change here.
const QString kSaveQuestion = QStringLiteral("データに変更がありました。ＫＥＬファイルを保存しますか？");
const QString kChangedOnDisk = QStringLiteral(
    "このＫＥＬファイルは、開いた後（または保存した後）にほかで書き換えられています。"
    "上書きしますか？\n「いいえ」で名前を付けて保存します。");
const QString kSameName = QStringLiteral("同名のファイルが存在します。上書きしますか？");

using Editor = EditorWindow;

// The result of the read is not passed on, so callers compare the text with contents they already
// know.
std::string Contents(const std::string& path) {
  std::string text;
  ReadWholeFile(path, text);
  return text;
}

// The names in a folder, as bytes.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  // A folder that cannot be opened gives an empty list, which then fails the caller's comparison.
  if (!dir) return names;
  while (const dirent* e = ::readdir(dir))
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
      names.push_back(e->d_name);
  ::closedir(dir);
  // readdir promises no order; sorting lets the list be compared directly with an expected vector.
  std::sort(names.begin(), names.end());
  return names;
}

// Qt hands a drop only to a widget that accepted the drag before it, so the enter event has to go
// first. sendEvent returns after the handler has run, so data can live on the stack and the caller
// can check the outcome straight away.
void Drop(QWidget& window, const QUrl& url) {
  QMimeData data;
  data.setUrls({url});
  QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &enter);
  QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &drop);
}

// googletest builds a new fixture for each test, so every test starts with an empty temporary
// folder of its own.
class FileSafetyTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so no test writes to a path built on an
  // invalid folder.
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString Path(const QString& name) const { return dir.filePath(name); }
  // Joins the name as raw bytes. Path() goes through QString, which cannot carry a name that is
  // not valid in the file system's encoding.
  std::string Bytes(const std::string& name) const {
    return QFile::encodeName(dir.path()).toStdString() + "/" + name;
  }
  // A saved diagram at name with one black stone, open in e.
  void SavedDiagram(Editor& e, const QString& name) {
    // The file name is queued before SaveAs because the dialog is answered from the script while
    // the call runs. The ASSERT leaves only this helper, not the test that called it. The name
    // must not exist yet: an existing file brings up the same-name question, for which no answer
    // is queued here.
    e.main.NewDiagram(51);
    e.Click(0, 0, 0);
    e.dialogs.ChooseFile(Path(name));
    ASSERT_TRUE(e.main.SaveAs());
  }
  QTemporaryDir dir;
};

// The three board kinds tell the outcomes apart: 51 is the open diagram, 91 is what 新規作成 would
// leave and 71 is what the other file would leave.
TEST_F(FileSafetyTest, CancelOnTheSaveQuestionStopsEveryOperation) {
  struct Case {
    const char* what;
    std::function<bool(Editor&, const QString& other)> run;  // true when it went on
  } cases[] = {
      {"新規作成", [](Editor& e, const QString&) { e.main.NewDiagram(91); return e.d.BoardKind == 91; }},
      {"開く", [](Editor& e, const QString&) { return e.main.OpenChosenFile(); }},
      {"dropping a file",
       [](Editor& e, const QString& other) {
         // A drop returns nothing, so the board kind shows whether the file was opened.
         Drop(e.main, QUrl::fromLocalFile(other));
         return e.d.BoardKind == 71;
       }},
      {"closing", [](Editor& e, const QString&) { return e.main.close(); }},
  };
  Editor source;
  source.main.NewDiagram(71);
  source.dialogs.ChooseFile(Path("other.kel"));
  ASSERT_TRUE(source.main.SaveAs());
  for (const Case& c : cases) {
    Editor e;
    SavedDiagram(e, QStringLiteral("mine.kel"));
    // The stone set after saving is the unsaved change that makes the question appear.
    e.Click(0, 2, 2);
    // The window has to be shown first, or the visibility check below could not tell a refused
    // close from a window that never was on screen.
    e.main.show();
    e.dialogs.AnswerMessage(Reply::Cancel);
    EXPECT_FALSE(c.run(e, Path("other.kel"))) << c.what;
    EXPECT_EQ(e.dialogs.messages, QStringList{kSaveQuestion}) << c.what;
    // Exhausted shows that the one queued reply was used.
    EXPECT_TRUE(e.dialogs.Exhausted()) << c.what << ": no file dialog after キャンセル";
    EXPECT_EQ(e.d.BoardKind, 51) << c.what;
    EXPECT_EQ(e.d.Grid[0][2][2], kBlack) << c.what;
    EXPECT_EQ(e.session.Changed, 1) << c.what;
    EXPECT_EQ(e.session.FileName, Path("mine.kel").toStdString()) << c.what;
    EXPECT_TRUE(e.main.isVisible()) << c.what;
    // Without this the next round's SavedDiagram would meet an existing mine.kel and its
    // unanswered same-name question.
    QFile::remove(Path("mine.kel"));
  }
}

TEST_F(FileSafetyTest, OverwriteOfANewDiagramGoesThroughSaveAs) {
  // Works out the folder the dialog should open at: the documents folder, or the home folder where
  // the system names none or it does not exist.
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty() || !QDir(documents).exists()) documents = QDir::homePath();
  const QString proposal = QDir(documents).filePath(QStringLiteral("newKelmo.kel"));
  // This is the real folder of whoever runs the tests and may already hold such a file, so the end
  // of the test compares with this state instead of expecting no file.
  const bool proposalExisted = QFile::exists(proposal);

  Editor first;
  first.main.NewDiagram(51);
  first.Click(0, 0, 0);
  first.dialogs.ChooseFile(QString());  // cancelled: nothing written
  EXPECT_FALSE(first.main.Save());
  EXPECT_EQ(first.session.Changed, 1);
  first.dialogs.ChooseFile(Path("newKelmo.kel"));
  EXPECT_TRUE(first.main.Save());
  // Both calls propose the same path: the cancelled dialog did not give the diagram a file.
  EXPECT_EQ(first.dialogs.proposals, QStringList({proposal, proposal}))
      << "the dialog opens at the documents folder with newKelmo.kel";
  EXPECT_EQ(first.dialogs.titles.value(0), QStringLiteral("現在画面をＫＥＬファイルに保存"));
  EXPECT_EQ(first.session.FileName, Path("newKelmo.kel").toStdString());
  EXPECT_EQ(first.session.Changed, 0);
  const std::string firstText = Contents(first.session.FileName);
  first.Click(0, 1, 1);
  EXPECT_TRUE(first.main.Save()) << "its own file now: written without a dialog";
  // The count stays at two, one cancelled dialog and one accepted, since the last save had a file
  // of its own.
  EXPECT_EQ(first.dialogs.titles.size(), 2);
  EXPECT_NE(Contents(first.session.FileName), firstText);

  // A second new diagram saved the same way meets the existing file.
  Editor second;
  second.main.NewDiagram(91);
  second.dialogs.ChooseFile(Path("newKelmo.kel"));
  second.dialogs.AnswerMessage(Reply::Cancel);
  EXPECT_FALSE(second.main.Save());
  EXPECT_EQ(second.dialogs.messages, QStringList{kSameName});
  Diagram onDisk;
  ASSERT_EQ(ReadDiagramFile(first.session.FileName, onDisk), FileStatus::Ok);
  EXPECT_EQ(onDisk.BoardKind, 51) << "the first diagram's file is intact";
  EXPECT_EQ(QFile::exists(proposal), proposalExisted) << "nothing written at the proposal itself";
}

// What counts is the content of the file against what the editor last read or wrote. A rewrite
// with equal bytes is no change, and a removed file leaves nothing to overwrite, so neither asks.
TEST_F(FileSafetyTest, OverwriteAsksOnlyWhenTheFileChangedOnDisk) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> meanwhile;
    bool asks;
  } cases[] = {
      {"untouched", [](const std::string&) {}, false},
      {"rewritten with the same bytes",
       [](const std::string& p) { ASSERT_TRUE(WriteFileAtomically(p, Contents(p))); }, false},
      {"removed", [](const std::string& p) { ::unlink(p.c_str()); }, false},
      {"another diagram written",
       [](const std::string& p) {
         Diagram other;
         other.BoardKind = 91;
         ASSERT_EQ(WriteDiagramFile(p, other), FileStatus::Ok);
       },
       true},
      {"one number changed, same size",
       [](const std::string& p) {
         std::string text = Contents(p);
         // Replaces a single digit, searched from offset 4 on, so the length stays equal and a
         // comparison of sizes alone would miss the change. The text must hold a 1 after that
         // offset.
         text[text.find('1', 4)] = '2';
         ASSERT_TRUE(WriteFileAtomically(p, text));
       },
       true},
  };
  for (const Case& c : cases) {
    Editor e;
    SavedDiagram(e, QStringLiteral("shared.kel"));
    e.Click(0, 3, 3);
    c.meanwhile(e.session.FileName);
    // A reply is queued only where the question is due; the message list below shows that the
    // other cases asked nothing.
    if (c.asks) e.dialogs.AnswerMessage(Reply::Yes);
    EXPECT_TRUE(e.main.Save()) << c.what;
    EXPECT_EQ(e.dialogs.messages, c.asks ? QStringList{kChangedOnDisk} : QStringList()) << c.what;
    Diagram back;
    ASSERT_EQ(ReadDiagramFile(e.session.FileName, back), FileStatus::Ok) << c.what;
    // In every case the editor's own diagram ends up in the file, also where it had been removed
    // or replaced meanwhile.
    EXPECT_EQ(back.Grid[0][3][3], kBlack) << c.what;
    // Its own save is what the file holds now: the next one asks nothing.
    e.Click(0, 4, 4);
    EXPECT_TRUE(e.main.Save()) << c.what;
    EXPECT_EQ(e.dialogs.messages.size(), c.asks ? 1 : 0) << c.what;
    QFile::remove(Path("shared.kel"));
  }
}

// Both editors start from the same bytes. The first save finds the file as it was opened and goes
// through; it also makes the second editor's knowledge of the file out of date, so only the second
// is asked.
TEST_F(FileSafetyTest, TwoEditorsOnOneFile) {
  struct Case {
    const char* what;
    Reply reply;
    const char* saveAs;  // the name chosen after いいえ
    int fileHolds;       // whose stone the shared file holds: 1 first, 2 second
    bool secondSaved;
  } cases[] = {
      {"はい overwrites", Reply::Yes, nullptr, 2, true},
      {"キャンセル keeps both", Reply::Cancel, nullptr, 1, false},
      {"いいえ saves under another name", Reply::No, "mine.kel", 1, true},
  };
  for (const Case& c : cases) {
    Editor creator;
    SavedDiagram(creator, QStringLiteral("shared.kel"));
    const std::string shared = creator.session.FileName;
    Editor first, second;
    ASSERT_TRUE(first.main.OpenPath(shared));
    ASSERT_TRUE(second.main.OpenPath(shared));
    first.Click(0, 1, 1);
    second.Click(0, 2, 2);
    ASSERT_TRUE(first.main.Save()) << c.what;
    EXPECT_TRUE(first.dialogs.messages.isEmpty()) << c.what;

    second.dialogs.AnswerMessage(c.reply);
    if (c.saveAs) second.dialogs.ChooseFile(Path(c.saveAs));
    EXPECT_EQ(second.main.Save(), c.secondSaved) << c.what;
    EXPECT_EQ(second.dialogs.messages, QStringList{kChangedOnDisk}) << c.what;
    EXPECT_TRUE(second.dialogs.Exhausted()) << c.what;
    // After キャンセル the change still counts as unsaved; after はい or いいえ it is stored, in the shared
    // file or in the new one.
    EXPECT_EQ(second.session.Changed, c.secondSaved ? 0 : 1) << c.what;
    EXPECT_EQ(second.d.Grid[0][2][2], kBlack) << c.what << ": the diagram stays";
    Diagram onDisk;
    ASSERT_EQ(ReadDiagramFile(shared, onDisk), FileStatus::Ok);
    // The file holds one editor's stone and never a mixture. For はい, fileHolds is 2, so (1,1) must
    // be empty and (2,2) black; for the other two replies it is the reverse.
    EXPECT_EQ(onDisk.Grid[0][1][1], c.fileHolds == 1 ? kBlack : 0) << c.what;
    EXPECT_EQ(onDisk.Grid[0][2][2], c.fileHolds == 2 ? kBlack : 0) << c.what;
    if (c.saveAs) {
      Diagram mine;
      ASSERT_EQ(ReadDiagramFile(Path(c.saveAs).toStdString(), mine), FileStatus::Ok);
      EXPECT_EQ(mine.Grid[0][2][2], kBlack) << c.what;
      // Saving under another name moves the second editor to that file, so its later saves no
      // longer touch the shared one.
      EXPECT_EQ(second.session.FileName, Path(c.saveAs).toStdString()) << c.what;
    }
    ::unlink(shared.c_str());
    if (c.saveAs) ::unlink(Path(c.saveAs).toStdString().c_str());
  }
}

// Another process holds the writers' lock on the file while 上書き保存 runs,
// and writes the file just before it lets go: the save has found the file
// unchanged and is waiting at the rename, and must ask all the same.
TEST_F(FileSafetyTest, AChangeBetweenTheCheckAndTheRenameIsAskedAbout) {
  const struct {
    const char* what;
    Reply reply;
    bool saved;
    bool fileIsOurs;
  } cases[] = {
      {"キャンセル keeps their file", Reply::Cancel, false, false},
      {"はい writes ours over it", Reply::Yes, true, true},
  };
  for (const auto& c : cases) {
    Editor e;
    SavedDiagram(e, QStringLiteral("locked.kel"));
    e.Click(0, 3, 3);
    const std::string path = e.session.FileName;
    Diagram other;
    other.BoardKind = 91;
    const std::string theirs = FormatDiagramText(other);
    const std::string staged = path + ".theirs";
    // Their version is written in full before the fork, so the child only has to rename it into
    // place while it holds the lock.
    ASSERT_TRUE(WriteFileAtomically(staged, theirs));
    // The pipe orders the two processes: the child writes one byte once it has the lock, and the
    // parent starts its save only after reading that byte. Without it the save could finish before
    // the lock was taken.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
      // flock works on a descriptor opened for reading. The lock belongs to the file opened here,
      // not to the name, so after the rename the path leads to a different file from the locked
      // one.
      const int fd = ::open(path.c_str(), O_RDONLY);
      if (fd < 0 || ::flock(fd, LOCK_EX) != 0) _exit(1);
      if (::write(ready[1], "x", 1) != 1) _exit(1);
      ::usleep(600 * 1000);
      ::rename(staged.c_str(), path.c_str());
      // _exit skips destructors and exit handlers; a normal exit would run the test program's own
      // clean-up a second time in the child.
      _exit(0);  // and the lock goes with the process
    }
    ASSERT_GT(writer, 0);
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << c.what;
    ::close(ready[0]);
    ::close(ready[1]);
    e.dialogs.AnswerMessage(c.reply);
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(e.main.Save(), c.saved) << c.what;
    const qint64 ms = waited.elapsed();
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    // Exit status 0 means the child got the lock and signalled it; otherwise the timing below
    // would prove nothing.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.what;
    // The child sleeps 600 ms after its signal and the clock starts slightly later, so 400 leaves
    // 200 ms for slow scheduling while a save that did not wait would still be far below it.
    EXPECT_GE(ms, 400) << c.what << ": the save did not wait for the lock";
    EXPECT_EQ(e.dialogs.messages, QStringList{kChangedOnDisk}) << c.what;
    // After キャンセル the path holds their bytes exactly; after はい it must hold something else, the
    // editor's diagram.
    EXPECT_EQ(Contents(path) == theirs, !c.fileIsOurs) << c.what;
    EXPECT_EQ(e.session.Changed, c.saved ? 0 : 1) << c.what;
    EXPECT_EQ(e.d.Grid[0][3][3], kBlack) << c.what << ": the diagram stays";
    ::unlink(path.c_str());
  }
}

// 開く of a file cut short shows the refusal and where the file ends, and
// the diagram on screen stays.
TEST_F(FileSafetyTest, AFileCutShortIsRefusedWithTheReason) {
  Editor e;
  SavedDiagram(e, QStringLiteral("whole.kel"));
  const std::string whole = Contents(e.session.FileName);
  const std::string cut = Path("cut.kel").toStdString();
  // Keeps the first line, its two-byte line end and 8 bytes of what follows: with a first line of
  // 7 characters, 7 + 10 = 17 bytes. The start of the file is still intact, so only its end can be
  // the reason for the refusal.
  ASSERT_TRUE(WriteFileAtomically(cut, whole.substr(0, whole.find("\r\n") + 10)));
  e.dialogs.AnswerMessage(Reply::Ok);
  EXPECT_FALSE(e.main.OpenPath(cut));
  ASSERT_EQ(e.dialogs.messages.size(), 1);
  EXPECT_TRUE(e.dialogs.messages[0].startsWith(QStringLiteral("ＫＥＬファイルとして読み込めませんでした。\n")));
  EXPECT_TRUE(e.dialogs.messages[0].contains(QStringLiteral("ファイルが途中で終わっています"))) << e.dialogs.messages[0].toStdString();
  // The refused file must not become the session's file, or the next 上書き保存 would write to it.
  EXPECT_NE(e.session.FileName, cut);
}

// A file its owner made read-only is not replaced, also for root: the usual
// failure, the old file intact, the changes still unsaved.
TEST_F(FileSafetyTest, ReadOnlyFileIsNotOverwritten) {
  Editor e;
  SavedDiagram(e, QStringLiteral("kept.kel"));
  const std::string before = Contents(e.session.FileName);
  // Replacing a file by rename needs write permission on its folder only, so the mode of the file
  // itself has to be respected by the editor; the system would not stop it.
  ASSERT_EQ(::chmod(e.session.FileName.c_str(), 0444), 0);
  e.Click(0, 4, 4);
  e.dialogs.AnswerMessage(Reply::Ok);
  EXPECT_FALSE(e.main.Save());
  EXPECT_EQ(e.dialogs.messages, QStringList{QStringLiteral("ファイルの保存に失敗しました。")});
  EXPECT_EQ(Contents(e.session.FileName), before);
  EXPECT_EQ(e.session.Changed, 1);
  ::chmod(e.session.FileName.c_str(), 0644);
}

// A failed picture write is shown with the file and the system's reason, and
// an older picture of that name stays.
TEST_F(FileSafetyTest, FailedPictureExportIsShown) {
  struct Case {
    const char* what;
    const char* name;
    bool sizeLimit;  // run under a file-size limit in a child process
    // The errno value whose text must stand in the message's last line.
    int reason;
  } cases[] = {
      {"a folder in place of the file", "folder.JPG", false, EISDIR},
      {"the file-size limit", "limited.JPG", true, EFBIG},
  };
  for (const Case& c : cases) {
    const std::string path = Path(c.name).toStdString();
    if (c.sizeLimit) {
      // The older picture is a short known text, so the check at the end can tell it from a partly
      // written new one.
      ASSERT_TRUE(WriteFileAtomically(path, "old"));
    } else {
      ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    }
    Editor e;
    e.main.NewDiagram(51);
    e.dialogs.ChooseFile(Path(c.name));
    e.dialogs.AnswerMessage(Reply::Ok);
    // Built before the fork, so parent and child compare with the same text.
    const QString expected = QStringLiteral("画像ファイルを保存できませんでした。\n%1\n%2")
                                 .arg(Path(c.name), QString::fromLocal8Bit(std::strerror(c.reason)));
    if (!c.sizeLimit) {
      EXPECT_FALSE(e.main.SaveJpeg()) << c.what;
      // The list holds the failure message alone, so no other question may come before it.
      EXPECT_EQ(e.dialogs.messages, QStringList{expected}) << c.what;
      struct stat st;
      EXPECT_TRUE(::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) << c.what;
      continue;
    }
    // The limit applies to a whole process and a lowered hard limit cannot be raised again without
    // privilege, so it is set in a child and the later tests keep theirs.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::alarm(20);
      ::signal(SIGXFSZ, SIG_IGN);  // as the editor does at start
      // Soft and hard limit are both 4096 bytes, which the picture must exceed. With SIGXFSZ
      // ignored, the write past it fails with EFBIG instead of ending the process.
      const rlimit limit{4096, 4096};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      // The exit status carries two results as bits: 1 when the save claimed success, 2 when the
      // messages were not the expected one. 0 is the wanted outcome, and 3 would mean both went
      // wrong.
      const bool saved = e.main.SaveJpeg();
      ::_exit((saved ? 1 : 0) | (e.dialogs.messages == QStringList{expected} ? 0 : 2));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The status bits mean something only after a normal exit; a child stopped by its 20 second
    // alarm ends by signal and is reported here.
    ASSERT_TRUE(WIFEXITED(status)) << c.what << ": ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status) & 1, 0) << c.what << ": reported as saved";
    EXPECT_EQ(WEXITSTATUS(status) & 2, 0) << c.what << ": not the failure message";
    EXPECT_EQ(Contents(path), "old") << c.what;
  }
}

// Opens, edits and saves each name by both ways in. A name turned into text and back could lose
// bytes that are not valid UTF-8, and the save would then create a second file.
TEST_F(FileSafetyTest, FileNamesThatAreNotUtf8KeepTheirBytes) {
  struct Case {
    const char* what;
    std::string name;
  } cases[] = {
      {"Shift_JIS 問題", "\x96\xe2\x91\xe8.kel"},
      {"Latin-1 café", "caf\xe9.kel"},
      {"UTF-8 問題", "\xe5\x95\x8f\xe9\xa1\x8c.kel"},
  };
  enum class Way { CommandLine, Drop };
  for (const Case& c : cases)
    for (Way way : {Way::CommandLine, Way::Drop}) {
      const char* how = way == Way::CommandLine ? "given by name" : "dropped";
      const std::string path = Bytes(c.name);
      Diagram stored;
      stored.BoardKind = 71;
      ASSERT_EQ(WriteDiagramFile(path, stored), FileStatus::Ok);
      Editor e;
      if (way == Way::CommandLine) {
        EXPECT_TRUE(e.main.OpenPath(path)) << c.what;
      } else {
        // Each byte outside the unreserved set is escaped on its own, such as e9 to %E9, so the
        // URL carries the name without first decoding it. The slashes stay as they are to keep the
        // path's structure.
        const QByteArray url = "file://" + QByteArray::fromStdString(path).toPercentEncoding("/");
        Drop(e.main, QUrl::fromEncoded(url));
      }
      EXPECT_TRUE(e.dialogs.messages.isEmpty()) << c.what << ", " << how;
      EXPECT_EQ(e.d.BoardKind, 71) << c.what << ", " << how;
      EXPECT_EQ(e.session.FileName, path) << c.what << ", " << how;
      e.Click(0, 1, 1);
      EXPECT_TRUE(e.main.Save()) << c.what << ", " << how;
      // The folder must hold exactly this one name, which rules out a file under altered bytes and
      // a temporary file left behind. It relies on each round removing its file at the end.
      EXPECT_EQ(Names(QFile::encodeName(dir.path()).toStdString()), std::vector<std::string>{c.name})
          << c.what << ", " << how << ": saved back under the same bytes";
      Diagram back;
      ASSERT_EQ(ReadDiagramFile(path, back), FileStatus::Ok);
      EXPECT_EQ(back.Grid[0][1][1], kBlack) << c.what << ", " << how;
      ::unlink(path.c_str());
    }
}

// Whatever is given to open, the editor answers at once, in bounded memory,
// and the diagram stays.
TEST_F(FileSafetyTest, HostileFilesAreRefusedAtOnce) {
  struct Case {
    const char* what;
    // Returns the path to open, or an empty string when the file could not be made; the loop stops
    // on that before starting an editor.
    std::function<std::string(const std::string& folder)> make;
  } cases[] = {
      {"/dev/zero", [](const std::string&) { return std::string("/dev/zero"); }},
      {"a FIFO without a writer",
       [](const std::string& f) {
         // A plain open for reading would block on this until some process opened the other end
         // for writing.
         const std::string p = f + "/fifo.kel";
         return ::mkfifo(p.c_str(), 0644) == 0 ? p : std::string();
       }},
      {"a folder",
       [](const std::string& f) {
         const std::string p = f + "/folder.kel";
         return ::mkdir(p.c_str(), 0755) == 0 ? p : std::string();
       }},
      {"a 1 GB sparse file",
       [](const std::string& f) {
         const std::string p = f + "/sparse.kel";
         const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT, 0644);
         // ftruncate sets the length to 2 to the power of 30, 1,073,741,824 bytes, without storing
         // data, so the case costs almost no disk space while a full read would need a gigabyte of
         // memory.
         const bool made = fd >= 0 && ::ftruncate(fd, 1LL << 30) == 0;
         if (fd >= 0) ::close(fd);
         return made ? p : std::string();
       }},
  };
  for (const Case& c : cases) {
    const std::string path = c.make(QFile::encodeName(dir.path()).toStdString());
    ASSERT_FALSE(path.empty()) << c.what;
    Editor e;
    e.main.NewDiagram(51);
    e.Click(0, 2, 2);
    // The replies are used in order, so the save question has to come before the refusal; the
    // refusal is therefore message 1 below.
    e.dialogs.AnswerMessage(Reply::No);  // the save question
    e.dialogs.AnswerMessage(Reply::Ok);  // the refusal
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(e.main.OpenPath(path)) << c.what;
    EXPECT_LT(clock.elapsed(), 1000) << c.what;
    // value gives an empty string when there was no second message, so a missing refusal fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(e.dialogs.messages.value(1),
              QStringLiteral("ファイルを開けませんでした。\n") + QString::fromStdString(path))
        << c.what;
    EXPECT_EQ(e.d.BoardKind, 51) << c.what;
    EXPECT_EQ(e.d.Grid[0][2][2], kBlack) << c.what;
    // いいえ only agrees to lose the changes to a file that opens. As none did, the diagram stays and
    // still counts as unsaved.
    EXPECT_EQ(e.session.Changed, 1) << c.what;
  }
}

}  // namespace
}  // namespace kelmo
