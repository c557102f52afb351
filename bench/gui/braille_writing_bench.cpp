// One six-key keystroke, press and release of a chord key, up to its red
// preview on the sheet: what a fast typist feels on every chord.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "app/form_set.h"
#include "app/main_window.h"
#include "platform/dialogs.h"
#include "writer/braille_writing_window.h"

namespace kelmo {
namespace {

// A 九路盤 in braille mode with the write position set and the braille
// writing window open on one input method.
struct WritingAt {
  explicit WritingAt(int method) {
    FormSet set;
    set.brailleWriter = &brailleWriter;
    main.AttachForms(std::move(set));
    main.NewDiagram(91);
    main.findChild<QRadioButton*>(QStringLiteral("TenjiRB"))->setChecked(true);
    brailleWriter.findChild<QComboBox*>(QStringLiteral("TenjiKakikomiModeCB"))->setCurrentIndex(method);
    main.PictureMouseDown(Qt::LeftButton, Qt::NoModifier, 102, 40);
    brailleWriter.ShowForWriting();
  }
  Diagram d;
  Settings s;
  QtDialogs dialogs;  // never asked: nothing in the benchmarks is written
  MainWindow main{d, s, dialogs, QString()};
  BrailleWritingWindow brailleWriter{main, d, main.Session(), s, dialogs};
};

void BM_SixKeyChordToPreview(benchmark::State& state) {
  WritingAt w(2);  // six keys: the chords stay pending
  BrailleWritingWindow& brailleWriter = w.brailleWriter;

  QKeyEvent press(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, QStringLiteral("f"));
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_F, Qt::NoModifier, QStringLiteral("f"));
  QLineEdit* sixKeys = brailleWriter.findChild<QLineEdit*>(QStringLiteral("TN6M"));
  int inWord = 0;
  for (auto _ : state) {
    QApplication::sendEvent(sixKeys, &press);
    QApplication::sendEvent(sixKeys, &release);
    // Words of twenty cells keep the previews on the sheet; showing the
    // window again starts the next word.
    if (++inWord == 20) {
      state.PauseTiming();
      brailleWriter.hide();
      brailleWriter.show();
      inWord = 0;
      state.ResumeTiming();
    }
  }
  benchmark::DoNotOptimize(brailleWriter.PendingCount());
}
BENCHMARK(BM_SixKeyChordToPreview)->Unit(benchmark::kMicrosecond);

// 漢字かな: one committed word added to a 30-character caption, up to its
// reading in the box under it and the pending cells: what every key of the
// live preview costs.
void BM_KanjiKanaCommitToReading(benchmark::State& state) {
  WritingAt w(3);  // 漢字かな
  BrailleWritingWindow& brailleWriter = w.brailleWriter;

  QLineEdit* box = brailleWriter.findChild<QLineEdit*>(QStringLiteral("KanjiKanaM"));
  const QString caption = QStringLiteral("黒先白死。白を取ってください。正解は１の点です。");
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("詰碁"));
  for (auto _ : state) {
    state.PauseTiming();
    box->setText(caption);
    state.ResumeTiming();
    QApplication::sendEvent(box, &commit);
  }
  if (brailleWriter.PendingCount() == 0) state.SkipWithError("no reading");
}
BENCHMARK(BM_KanjiKanaCommitToReading)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelmo
