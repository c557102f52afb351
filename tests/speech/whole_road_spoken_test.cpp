// The whole road with a real Orca: the editor started on a desktop of its
// own, driven by key presses alone, and every step checked against what
// Orca says within two seconds (its debug log's SPEECH OUTPUT).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <thread>
#include <vector>

#include "support/orca_desktop.h"

namespace kelmo {
namespace {

// Orca must speak within 2 s of the keys on a machine with a core to spare
// (5 s where a window is built first: Qt's file dialog reads the folder and
// the icon theme); on one whose run queue is longer than its cores (tests and
// builds side by side) the bound grows with the queue, as every process there
// slows so.
int HearWithinMs(bool opensWindow) {
  const int kHearWithinMs = opensWindow ? 5000 : 2000;
  double load = 0;
  QFile f(QStringLiteral("/proc/loadavg"));
  if (f.open(QIODevice::ReadOnly)) load = f.readAll().split(' ').value(0).toDouble();
  const double cores = std::max(1u, std::thread::hardware_concurrency());
  return static_cast<int>(kHearWithinMs * std::max(1.0, load / cores));
}

struct Step {
  const char* keys;   // xdotool key names, space-separated; "type:TEXT" types TEXT
  const char* words;  // what Orca must say, every '|'-separated part in one utterance; "" nothing
  bool opensWindow = false;  // a window built on its first use: its own building time too
};

QStringList Parts(const char* text, QChar separator) {
  return QString::fromUtf8(text).split(separator, Qt::SkipEmptyParts);
}

// Runs steps in order; the first one that is not heard fails the road.
bool Walk(const OrcaDesktop& desktop, const Step* steps, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const Step& s = steps[i];
    const int from = static_cast<int>(desktop.Spoken().size());
    const QString keys = QString::fromUtf8(s.keys);
    if (keys.startsWith(QLatin1String("type:")))
      desktop.Type(keys.mid(5));
    else
      desktop.Keys(keys.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    const QStringList words = Parts(s.words, QLatin1Char('|'));
    if (words.isEmpty()) continue;
    const int within = HearWithinMs(s.opensWindow);
    if (desktop.WaitToHear(from, words, within)) continue;
    const bool late = desktop.WaitToHear(from, words, 8000);
    ADD_FAILURE() << "keys " << s.keys << ": Orca did not say " << s.words << " within " << within << " ms"
                  << (late ? " (it did later)" : "") << "; it said:\n"
                  << desktop.Spoken().mid(from).join(QLatin1Char('\n')).toStdString();
    return false;
  }
  return true;
}

// New 九路盤, the point cursor's moves, each mode key, Space in each mode,
// Delete, undo and redo, an answer mark chosen by its digit and one in the
// palette by the keys, and the two reading keys.
constexpr Step kSheet[] = {
    {"alt+n", "五路盤"},  // the menu is open before its letter is pressed
    {"7", "盤1 1の1 空き"},
    {"Right", "盤1 2の1 空き"},
    {"Down", "盤1 2の2 空き"},
    {"End", "盤1 9の2 空き"},
    {"Home", "盤1 1の2 空き"},
    {"Next", "盤1 1の9 空き"},
    {"Prior", "盤1 1の1 空き"},
    {"space", "盤1 1の1 黒石"},
    {"w", "白石モード"},
    {"Right space", "盤1 2の1 白石"},
    {"s", "星モード"},
    {"Right space", "盤1 3の1 星"},
    {"Delete", "盤1 3の1 空き"},
    {"ctrl+z", "元に戻す 消去 盤1 3の1 星"},
    {"ctrl+y", "やり直し 消去 盤1 3の1 空き"},
    {"n", "番号モード"},
    {"Down space", "盤1 3の2 黒 1"},
    {"a", "解答モード"},
    {"2 Right space", "盤1 4の2 解答 黒 2"},
    {"F6", "解答用の碁石など", true},
    {"Down", "解答 白 2"},
    {"Return", "盤1 4の2 解答 黒 2"},
    {"Right space", "盤1 5の2 解答 白 2"},
    {"b", "黒石モード"},
    {"r", "盤1 1行 黒石 白石 空き"},
    {"k", "点字はありません"},
};

// The braille window: romaji composed and written, the six-key method
// chosen from its list and a chord written, 漢字かな read (and a character
// it cannot write named) and written, and back to the sheet.
constexpr Step kBraille[] = {
    {"t", "点字モード"},
    {"space", "点字にする文字", true},
    {"k", "k"},
    {"a", "ｶ"},
    {"Return", "書き込み か|点字の位置 左から"},
    {"shift+Tab shift+Tab", "入力方法 ローマ字変換入力"},
    {"Down Down", "入力方法 ６点点字入力"},
    {"Tab Tab", "６点点字入力"},
    {"f+d", "1 2 い"},
    {"space", "書き込み い"},
    {"shift+Tab shift+Tab", "入力方法 ６点点字入力"},
    {"Down", "入力方法 漢字かな"},
    {"Tab Tab", "漢字かな"},
    {"type:黒", ""},
    {"type:☃", "点字にできない文字"},
    {"Return", "書き込み くろ"},
    {"Escape", "盤1 5の2 解答 白 2"},
    {"k", "かい|くろ"},
};

// Files, every dialog and back to the sheet each time; the save question.
constexpr Step kFilesAndDialogs[] = {
    {"ctrl+o", "データに変更がありました", true},
    {"Tab", "いいえ"},
    {"space", "ＫＥＬファイルを開く", true},
    {"type:f.kel", "l"},
    {"Return", "盤1 1の1 黒石"},
    {"b", "黒石モード"},
    {"Right space", "盤1 2の1 黒石"},
    {"ctrl+z", "元に戻す 黒石 盤1 2の1 空き"},
    {"ctrl+o", "ＫＥＬファイルを開く", true},
    {"type:two.sgf", "f"},
    {"Return", "開く問題を選んでください", true},
    {"Return", "碁盤"},
    {"ctrl+p", "印刷強度 点字", true},
    {"Tab", "印刷強度 黒石"},
    {"Tab", "印刷強度 白石"},
    {"Tab", "印刷強度 星"},
    {"Tab", "印刷強度 番号"},
    {"Tab", "印刷強度 碁盤の目"},
    {"Tab", "凸版プリンタ"},
    {"Tab", "部数|1 部"},
    {"Tab", "用紙"},
    {"Tab", "印刷開始"},
    {"Tab", "プレビュー"},
    {"space", "プレビュー（３Ｄ印刷）", true},
    {"Escape", "プレビュー"},
    {"Escape", "盤1"},
    // 3Dプリンタ: its own boxes, and the file dialog it saves through. The
    // dialog opens again where its focus was.
    {"ctrl+p", "プレビュー"},
    {"shift+Tab shift+Tab shift+Tab shift+Tab", "凸版プリンタ"},
    {"Right Right", "3Dプリンタ"},  // the three stand in a row
    {"Tab", "土台"},
    {"Tab", "一段の高さ"},
    {"Tab", "範囲 ： 碁盤と点字（縁 5 mm）"},
    {"Tab", "用紙"},
    {"Tab", "ファイルに保存"},
    {"space", "3Dプリンタ用のファイルで保存", true},
    {"Escape", "ファイルに保存"},
    {"Escape", "盤1"},
    {"ctrl+shift+p", "カラー印刷", true},
    {"Escape", "盤1"},
    {"alt+p", "３Ｄ印刷"},
    {"a", "３Ｄ用紙を印刷 push button", true},
    {"Tab", "カラー用紙を印刷"},
    {"Tab", "左上の左右 0.00 mm"},
    {"Up", "0.25 mm"},
    {"Tab", "左上の上下"},
    {"Tab", "右下の左右"},
    {"Tab", "右下の上下"},
    {"Tab", "計算の結果 倍率"},
    {"Escape", "盤1"},
    {"alt+e", "オプション設定", true},
    {"Escape", "盤1"},
    {"F1", "このソフトの使い方", true},
    {"Escape", "盤1"},
    {"ctrl+q", "データに変更がありました", true},
    {"Escape", "盤1"},
};

TEST(WholeRoadSpoken, EveryStepIsHeard) {
  OrcaDesktop desktop;
  if (!desktop.Failure().isEmpty()) GTEST_SKIP() << desktop.Failure().toStdString();
  // The files to open, in the folder the editor starts in (the open
  // dialog's): a diagram and a collection of two problems, for the chooser.
  const QString files = desktop.Folder(QStringLiteral("files"));
  ASSERT_TRUE(QDir().mkpath(files));
  ASSERT_TRUE(QFile::copy(QStringLiteral(KELMO_TEST_DATA "/five_black_corner.kel"), files + QStringLiteral("/f.kel")));
  QFile collection(files + QStringLiteral("/two.sgf"));
  ASSERT_TRUE(collection.open(QIODevice::WriteOnly));
  collection.write("(;GM[1]SZ[19]PL[B]AB[aa][ba]AW[ab])(;GM[1]SZ[19]PL[B]AB[ss]AW[rs])");
  collection.close();

  QProcess& editor = desktop.Start(QStringLiteral(KELMO_BINARY_DIR "/kelmo-ruvo"),
                                   {QStringLiteral("--settings"), desktop.Folder(QStringLiteral("kelmo.ini"))}, files);
  ASSERT_TRUE(editor.waitForStarted());
  ASSERT_TRUE(desktop.WaitToHear(0, {QStringLiteral("ファイル名")}, 15000)) << "the main window was not announced";
  desktop.WaitUntilQuiet(500, 10000);
  ASSERT_TRUE(Walk(desktop, kSheet, std::size(kSheet)));
  ASSERT_TRUE(Walk(desktop, kBraille, std::size(kBraille)));
  EXPECT_TRUE(Walk(desktop, kFilesAndDialogs, std::size(kFilesAndDialogs)));
}

// A diagram given on the command line: the sheet has the keys, says where
// the cursor is, and Space places a black stone.
constexpr Step kOpenedAtStart[] = {
    {"Right", "盤1 2の1 空き"},
    {"space", "盤1 2の1 黒石"},
};

TEST(WholeRoadSpoken, AFileGivenAtStartIsOnTheSheetInTheBlackStoneMode) {
  OrcaDesktop desktop;
  if (!desktop.Failure().isEmpty()) GTEST_SKIP() << desktop.Failure().toStdString();
  QProcess& editor = desktop.Start(QStringLiteral(KELMO_BINARY_DIR "/kelmo-ruvo"),
                                   {QStringLiteral("--settings"), desktop.Folder(QStringLiteral("kelmo.ini")),
                                    QStringLiteral(KELMO_TEST_DATA "/five_black_corner.kel")});
  ASSERT_TRUE(editor.waitForStarted());
  ASSERT_TRUE(desktop.WaitToHear(0, {QStringLiteral("盤1 1の1 黒石")}, 15000)) << "the sheet was not announced";
  desktop.WaitUntilQuiet(500, 10000);
  EXPECT_TRUE(Walk(desktop, kOpenedAtStart, std::size(kOpenedAtStart)));
}

}  // namespace
}  // namespace kelmo
