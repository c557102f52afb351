// The whole road with a real Orca: the editor started on a desktop of its
// own, driven by key presses alone, and every step checked against what
// Orca says within two seconds (its debug log's SPEECH OUTPUT).
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>

#include "support/orca_desktop.h"

namespace kelmo {
namespace {

constexpr int kHearWithinMs = 2000;

struct Step {
  const char* keys;   // xdotool key names, space-separated; "type:TEXT" types TEXT
  const char* words;  // what Orca must say, every '|'-separated part in one utterance
};

QStringList Parts(const char* text, QChar separator) {
  return QString::fromUtf8(text).split(separator, Qt::SkipEmptyParts);
}

// Runs steps in order; the first one that is not heard fails the road.
void Walk(const OrcaDesktop& desktop, const Step* steps, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const Step& s = steps[i];
    const int from = static_cast<int>(desktop.Spoken().size());
    const QString keys = QString::fromUtf8(s.keys);
    if (keys.startsWith(QLatin1String("type:")))
      desktop.Type(keys.mid(5));
    else
      desktop.Keys(keys.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    const QStringList words = Parts(s.words, QLatin1Char('|'));
    ASSERT_TRUE(desktop.WaitToHear(from, words, kHearWithinMs))
        << "keys " << s.keys << ": Orca did not say " << s.words << "; it said:\n"
        << desktop.Spoken().mid(from).join(QLatin1Char('\n')).toStdString();
  }
}

// New 九路盤, the point cursor's moves, each mode key, Space in each mode,
// Delete, undo and redo, and the two reading keys.
constexpr Step kSheet[] = {
    {"alt+n 7", "盤1 1の1 空き"},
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
    {"b", "黒石モード"},
    {"r", "盤1 1行 黒石 白石 空き"},
    {"k", "点字はありません"},
};

TEST(WholeRoadSpoken, EveryStepIsHeard) {
  OrcaDesktop desktop;
  if (!desktop.Failure().isEmpty()) GTEST_SKIP() << desktop.Failure().toStdString();
  QProcess& editor = desktop.Start(QStringLiteral(KELMO_BINARY_DIR "/kelmo-ruvo"),
                                   {QStringLiteral("--settings"), desktop.Folder(QStringLiteral("kelmo.ini"))});
  ASSERT_TRUE(editor.waitForStarted());
  ASSERT_TRUE(desktop.WaitToHear(0, {QStringLiteral("ファイル名")}, 15000)) << "the main window was not announced: " << desktop.Spoken().join(QLatin1Char('\n')).toStdString() << QString::fromUtf8(editor.readAllStandardError()).toStdString();
  Walk(desktop, kSheet, std::size(kSheet));
}

}  // namespace
}  // namespace kelmo
