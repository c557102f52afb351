#include "writer/braille_writing_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>
#include <QTextCharFormat>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "ui/editor_link.h"
#include "ui/focus_speech.h"
#include "ui/text_box_undo.h"
#include "braille/dot_notation.h"
#include "braille/dropped_characters.h"
#include "braille/fold.h"
#include "braille/ink.h"
#include "braille/romaji.h"
#include "model/editing.h"
#include "model/point_words.h"
#include "ui/form_placement.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "ui/editor_link.h"
#include "ui/form_placement.h"
#include "ui/text_box_undo.h"

namespace kelmo {

namespace {

enum InputMethod : int { kRomajiMethod = 0, kDirectMethod = 1, kSixKeyMethod = 2, kKanjiKanaMethod = 3 };

constexpr int kClientWidth = 255;
constexpr int kClientHeight = 67;
// The six-key form is 34 pixels lower (outer 106 against 72): only the two
// lists show and both boxes lie below its edge.
constexpr int kShortClientHeight = kClientHeight - (106 - 72);
// 漢字かな: its reading box under the text box.
constexpr int kKanjiKanaClientHeight = kClientHeight + 26;
// The status line under the form, there only while it names characters
// that cannot be written.
constexpr int kStatusLineHeight = 18;
constexpr int kRomajiWriteTicks = 6;

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// A screen reader on Linux takes a list box's name from the label whose buddy
// it is (what the list reports as its own name is its current item). This
// window has no room for labels on screen: they are there for the reader.
void NameList(QComboBox* list, const QString& name) {
  list->setAccessibleName(name);
  auto* label = new QLabel(name, list->parentWidget());
  label->setBuddy(list);
  label->hide();
}

bool IsCommandKey(const QKeyEvent& e) {
  return (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
}

// The text box's own editing commands, which keep working in it.
bool IsEditingKey(const QKeyEvent& e) {
  constexpr QKeySequence::StandardKey kEditing[] = {
      QKeySequence::Copy, QKeySequence::Cut,  QKeySequence::Paste,
      QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo};
  for (QKeySequence::StandardKey k : kEditing)
    if (e.matches(k)) return true;
  return false;
}

// A chord as a reader hears it: its dots one by one, then its kana ("1 4 ウ").
QString ChordWords(int cell) {
  QString words;
  for (char dot : DotNotation(cell)) {
    words += QLatin1Char(dot);
    words += QLatin1Char(' ');
  }
  const unsigned char c = static_cast<unsigned char>(cell);
  return (words + QString::fromStdString(KanaOfCells(&c, 1))).trimmed();
}

QString EdgeMessage() { return QStringLiteral("範囲を超えた分は記入できませんでした。"); }
QString FullMessage() { return QStringLiteral("これ以上点字を記入できません。"); }

}  // namespace

// ---- RomajiLineEdit --------------------------------------------------------

bool RomajiLineEdit::ComposeKey(const QKeyEvent& e) {
  const bool composing = !typed_.empty();
  if (IsEnter(e.key()) || e.key() == Qt::Key_Backspace) {
    if (!composing) return false;
    if (IsEnter(e.key())) {
      Confirm();
    } else {
      typed_.pop_back();
      ShowComposition();
    }
    return true;
  }
  if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = e.text();
  if (text.size() != 1 || text[0].unicode() < 0x20 || text[0].unicode() > 0x7E) return false;
  // A space outside a composition is typed as it is, as an input method does.
  if (text[0] == QLatin1Char(' ') && !composing) return false;
  typed_ += static_cast<char>(text[0].unicode());
  ShowComposition();
  // The composition as it grows: "k", then "カ".
  FocusSpeech::Of(*this).Say(shown_);
  return true;
}

void RomajiLineEdit::Empty() {
  if (!typed_.empty()) {
    typed_.clear();
    ShowComposition();
  }
  clear();
}

void RomajiLineEdit::inputMethodEvent(QInputMethodEvent* e) {
  // An input method switched on in the middle of our composition: keep what
  // was typed before taking its text.
  if (!typed_.empty()) Confirm();
  QLineEdit::inputMethodEvent(e);
}

void RomajiLineEdit::Confirm() {
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromStdString(ComposeRomaji(typed_, true).kana));
  typed_.clear();
  shown_.clear();
  QLineEdit::inputMethodEvent(&commit);
}

void RomajiLineEdit::ShowComposition() {
  const RomajiResult r = ComposeRomaji(typed_, false);
  shown_ = QString::fromStdString(r.kana + r.pending);
  QTextCharFormat underline;
  underline.setFontUnderline(true);
  const QList<QInputMethodEvent::Attribute> attributes = {
      {QInputMethodEvent::TextFormat, 0, static_cast<int>(shown_.size()), underline},
      {QInputMethodEvent::Cursor, static_cast<int>(shown_.size()), 1, QVariant()}};
  QInputMethodEvent preedit(shown_, attributes);
  QLineEdit::inputMethodEvent(&preedit);
}

// ---- BrailleWritingWindow --------------------------------------------------

BrailleWritingWindow::BrailleWritingWindow(EditorLink& editor, Diagram& diagram, EditingSession& session,
                                           Settings& settings, Dialogs& dialogs, std::string dictionaryDir)
    : QWidget(nullptr, Qt::Tool), editor_(editor), d_(diagram), session_(session), s_(settings), dialogs_(dialogs) {
  setObjectName(QStringLiteral("TenjiForm"));
  setWindowTitle(QStringLiteral("点字書き込み"));
  BuildControls(std::move(dictionaryDir));
  ApplyInputMethod();
}

void BrailleWritingWindow::BuildControls(std::string dictionaryDir) {
  inputMethodCombo_ = new QComboBox(this);
  inputMethodCombo_->setObjectName(QStringLiteral("TenjiKakikomiModeCB"));
  inputMethodCombo_->addItems({QStringLiteral("ローマ字変換入力"), QStringLiteral("カナ英数直接入力"),
                                 QStringLiteral("６点点字入力"), QStringLiteral("漢字かな")});
  inputMethodCombo_->setCurrentIndex(kRomajiMethod);
  inputMethodCombo_->setGeometry(4, 6, 145, 22);
  NameList(inputMethodCombo_, QStringLiteral("入力方法"));
  connect(inputMethodCombo_, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &BrailleWritingWindow::InputMethodChanged);

  inkDisplayCombo_ = new QComboBox(this);
  inkDisplayCombo_->setObjectName(QStringLiteral("SumiHyoujiCB"));
  inkDisplayCombo_->addItems({QStringLiteral("カナ"), QStringLiteral("アルファベット"), QStringLiteral("点字")});
  inkDisplayCombo_->setCurrentIndex(editor_.DisplayChoice());
  inkDisplayCombo_->setGeometry(153, 6, 98, 22);
  NameList(inkDisplayCombo_, QStringLiteral("表示"));
  connect(inkDisplayCombo_, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &BrailleWritingWindow::InkDisplayChanged);

  brailleInputBox_ = new RomajiLineEdit(this);
  brailleInputBox_->setObjectName(QStringLiteral("TenjiNyuuryokuM"));
  QFont face(ProportionalFace());
  face.setPointSize(10);
  brailleInputBox_->setFont(face);
  brailleInputBox_->setGeometry(4, 38, 247, 22);
  brailleInputBox_->setAccessibleName(QStringLiteral("点字にする文字"));
  connect(brailleInputBox_, &QLineEdit::textEdited, this, &BrailleWritingWindow::InputTextEdited);
  brailleInputBox_->installEventFilter(this);

  // Chord letters land here and are thrown away after each chord; no input
  // method may compose them.
  sixKeyBox_ = new QLineEdit(this);
  sixKeyBox_->setObjectName(QStringLiteral("TN6M"));
  // Below even 漢字かな's taller form with its status line.
  sixKeyBox_->setGeometry(4, kKanjiKanaClientHeight + kStatusLineHeight + 3, 70, 18);
  sixKeyBox_->setMaxLength(100);
  sixKeyBox_->setAttribute(Qt::WA_InputMethodEnabled, false);
  sixKeyBox_->setAccessibleName(QStringLiteral("６点点字入力"));
  sixKeyBox_->installEventFilter(this);

  kanjiKana_ = std::make_unique<KanjiKanaInput>(this, 38, [this] { ConvertReading(); }, std::move(dictionaryDir));
  kanjiKana_->TextBox()->installEventFilter(this);
  kanjiKana_->ReadingBox()->installEventFilter(this);

  unwritableLine_ = new QLabel(this);
  unwritableLine_->setObjectName(QStringLiteral("UnwritableLine"));
  unwritableLine_->setAccessibleName(QStringLiteral("点字にできない文字"));
  unwritableLine_->hide();

  // Runs only while a romaji change waits to be written.
  romajiTimer_ = new QTimer(this);
  romajiTimer_->setObjectName(QStringLiteral("Timer1"));
  romajiTimer_->setInterval(1);
  connect(romajiTimer_, &QTimer::timeout, this, &BrailleWritingWindow::RomajiTimerTick);
}

void BrailleWritingWindow::ShowForWriting() {
  // Beside the sheet, never over the place the user is about to write at.
  if (!isVisible()) PlaceBesideEditor(*this, editor_.AreasToKeepClear());
  show();
  raise();
  activateWindow();
  DiscardInput();
  CurrentBox()->setFocus();
}

void BrailleWritingWindow::TakeKeys() {
  raise();
  activateWindow();
  CurrentBox()->setFocus();
}

void BrailleWritingWindow::SetDisplayIndex(int index) {
  const QSignalBlocker quiet(inkDisplayCombo_);
  inkDisplayCombo_->setCurrentIndex(Clamp(index, 0, inkDisplayCombo_->count() - 1));
}

void BrailleWritingWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!e->spontaneous()) StartFresh();
}

void BrailleWritingWindow::closeEvent(QCloseEvent* e) {
  LeaveBrailleMode();
  QWidget::closeEvent(e);
}

void BrailleWritingWindow::StartFresh() {
  DiscardInput();
  chord_.Reset();
  CurrentBox()->setFocus();
}

void BrailleWritingWindow::LeaveBrailleMode() {
  session_.EditMode = kModeNone;
  editor_.ClearModeButton(ModeChoice::Braille);
  session_.WritePositionActive = false;
  editor_.Redraw();
}

void BrailleWritingWindow::ApplyInputMethod() {
  const int method = inputMethodCombo_->currentIndex();
  sixKeyMode_ = method == kSixKeyMethod;
  // Half-width katakana has no hint of its own; romaji is left to the input
  // method (or to our composition), direct input asks for Latin.
  brailleInputBox_->setInputMethodHints(method == kDirectMethod ? Qt::ImhPreferLatin : Qt::ImhNone);
  brailleInputBox_->setVisible(method != kKanjiKanaMethod);
  kanjiKana_->SetVisible(method == kKanjiKanaMethod);
  FitHeight();
  // Tab reaches the box the keys are written in, never the six-key one
  // outside its method.
  brailleInputBox_->setFocusPolicy(sixKeyMode_ ? Qt::NoFocus : Qt::StrongFocus);
  sixKeyBox_->setFocusPolicy(sixKeyMode_ ? Qt::StrongFocus : Qt::NoFocus);
}

void BrailleWritingWindow::FitHeight() {
  const int method = inputMethodCombo_->currentIndex();
  const int formHeight = sixKeyMode_                   ? kShortClientHeight
                         : method == kKanjiKanaMethod ? kKanjiKanaClientHeight
                                                      : kClientHeight;
  unwritableLine_->setGeometry(4, formHeight - 2, kClientWidth - 8, kStatusLineHeight);
  setFixedSize(kClientWidth, formHeight + (unwritableLine_->isHidden() ? 0 : kStatusLineHeight));
}

void BrailleWritingWindow::InputMethodChanged() {
  ApplyInputMethod();
  // Changed from the list with its arrows: the keys stay there, and the
  // list says the new method.
  if (!inputMethodCombo_->hasFocus()) CurrentBox()->setFocus();
  // The pending cells belong to the boxes being emptied; their previews go
  // with the redraw.
  DiscardInput();
  editor_.Redraw();
  // The dictionary is opened when the method is first chosen, not at start;
  // one that cannot be is said then, once.
  if (inputMethodCombo_->currentIndex() == kKanjiKanaMethod) {
    const std::string unreadable = kanjiKana_->Prepare();
    if (!unreadable.empty()) dialogs_.Message(this, MessageKind::Warning, QString::fromStdString(unreadable));
  }
}

void BrailleWritingWindow::InkDisplayChanged(int index) {
  editor_.ChooseDisplay(index);
  editor_.Redraw();
  CurrentBox()->setFocus();
}

QLineEdit* BrailleWritingWindow::CurrentBox() const {
  if (sixKeyMode_) return sixKeyBox_;
  if (inputMethodCombo_->currentIndex() == kKanjiKanaMethod) return kanjiKana_->TextBox();
  return brailleInputBox_;
}

void BrailleWritingWindow::ClearCurrentBox() {
  if (sixKeyMode_)
    sixKeyBox_->clear();
  else if (inputMethodCombo_->currentIndex() == kKanjiKanaMethod)
    kanjiKana_->Clear();
  else
    brailleInputBox_->Empty();
  ShowUnwritable({});
}

void BrailleWritingWindow::DiscardInput() {
  brailleInputBox_->Empty();
  sixKeyBox_->clear();
  kanjiKana_->Clear();
  StopRomajiWait();
  pending_ = PendingBuffer{};
  ShowUnwritable({});
}

void BrailleWritingWindow::StopRomajiWait() {
  romajiTicks_ = 0;
  romajiTimer_->stop();
}

void BrailleWritingWindow::ConvertTextBox() { ConvertText(brailleInputBox_->text(), {}); }

void BrailleWritingWindow::ConvertReading() {
  ConvertText(kanjiKana_->ReadingBox()->text(), kanjiKana_->Dropped());
}

void BrailleWritingWindow::ConvertText(const QString& text, const std::string& droppedBefore) {
  // The box holds Unicode; the converter reads its single bytes.
  DroppedCharacters dropped;
  dropped.AddAll(droppedBefore);
  const std::string InputText = FoldNamingDropped(text.toStdString(), dropped);
  ConvertToBraille(InputText, pending_);
  NameUnwritten(pending_, dropped);
  ShowUnwritable(dropped.List());
}

void BrailleWritingWindow::ShowUnwritable(const std::string& list) {
  const QString shown = list.empty() ? QString() : QStringLiteral("点字にできない文字: ") + QString::fromStdString(list);
  if (shown == unwritableLine_->text()) return;
  unwritableLine_->setText(shown);
  unwritableLine_->setVisible(!shown.isEmpty());
  FitHeight();
  // The line is not where the focus is: what it says now is said in the
  // box being typed in.
  QLineEdit* box = CurrentBox();
  if (!shown.isEmpty() && box->hasFocus()) FocusSpeech::Of(*box).Say(shown);
}

void BrailleWritingWindow::InputTextEdited() {
  if (!sixKeyMode_) ConvertTextBox();
  if (inputMethodCombo_->currentIndex() == kRomajiMethod) {
    romajiTicks_ = 1;
    romajiTimer_->start();
  }
}

// Runs only while a romaji change waits: every way of dropping the wait or
// leaving the romaji method stops the timer.
void BrailleWritingWindow::RomajiTimerTick() {
  if (++romajiTicks_ < kRomajiWriteTicks) return;
  ConvertTextBox();
  if (!WritePendingCells()) return;
  brailleInputBox_->Empty();
  sixKeyBox_->clear();
  ShowUnwritable({});
}

bool BrailleWritingWindow::eventFilter(QObject* watched, QEvent* e) {
  // Installed on the two boxes only.
  if (KeepTextUndoKeys(*static_cast<QLineEdit*>(watched), *e)) return true;
  if (e->type() == QEvent::KeyPress) {
    const auto& key = *static_cast<QKeyEvent*>(e);
    // Esc and F6 give the keys back to the sheet; the window stays open and
    // F6 there comes back.
    if (key.key() == Qt::Key_Escape || key.key() == Qt::Key_F6) {
      editor_.FocusSheet();
      return true;
    }
    // With Ctrl, Alt or Meta a key is a command, never text nor a dot: the
    // menu keys are shortcuts and reach the main window before this; the
    // box keeps its own editing keys, the rest go nowhere.
    if (IsCommandKey(key)) return !IsEditingKey(key);
    if (watched == brailleInputBox_ && inputMethodCombo_->currentIndex() == kRomajiMethod &&
        brailleInputBox_->ComposeKey(key))
      return true;
    InputKeyDown(key);
  } else if (e->type() == QEvent::KeyRelease) {
    const auto& key = *static_cast<QKeyEvent*>(e);
    // A chord key pressed plainly still finishes its chord when a modifier
    // came down meanwhile; a command key's release is no chord.
    if (IsCommandKey(key) && !chord_.Holds(s_, key.key())) return false;
    InputKeyUp(key);
  }
  return false;
}

void BrailleWritingWindow::InputKeyDown(const QKeyEvent& e) {
  const int key = e.key();
  // A held key repeats as an editing key, never as a chord.
  if (sixKeyMode_ && !e.isAutoRepeat()) chord_.KeyDown(s_, key);

  if (IsEnter(key)) {
    if ((pending_.PendingCount != 0 || pending_.Overflow) && WritePendingCells()) ClearCurrentBox();
    return;
  }
  if (key == Qt::Key_Backspace) {
    if (pending_.PendingCount != 0 && sixKeyMode_) {
      pending_.PendingCells[--pending_.PendingCount] = 0;
      editor_.Redraw();
      ShowPendingCells(0, pending_.PendingCount);
    }
    return;
  }
  if (pending_.PendingCount != 0 || (e.modifiers() & Qt::ShiftModifier)) return;
  switch (key) {
    case Qt::Key_Left: MoveWritePosition(d_, session_, WriteMove::Left); break;
    case Qt::Key_Up: MoveWritePosition(d_, session_, WriteMove::Up); break;
    case Qt::Key_Right: MoveWritePosition(d_, session_, WriteMove::Right); break;
    case Qt::Key_Down: MoveWritePosition(d_, session_, WriteMove::Down); break;
    default: return;
  }
  brailleInputBox_->Empty();
  editor_.Redraw();
}

void BrailleWritingWindow::InputKeyUp(const QKeyEvent& e) {
  if (!sixKeyMode_ || e.isAutoRepeat()) return;
  const std::optional<int> cell = chord_.KeyUp(s_, e.key());
  if (!cell) return;
  StopRomajiWait();
  if (*cell != 0) {
    // A chord past the buffer's end is not kept.
    if (pending_.PendingCount < kPendingCapacity) {
      pending_.PendingCells[pending_.PendingCount] = static_cast<unsigned char>(*cell);
      ShowPendingCells(pending_.PendingCount, 1);
      ++pending_.PendingCount;
    }
    sixKeyBox_->clear();
    FocusSpeech::Of(*sixKeyBox_).Say(ChordWords(*cell));
  }
  if (e.key() == kSpaceKey) {
    WritePendingCells(true);
    sixKeyBox_->clear();
  }
}

bool BrailleWritingWindow::WritePendingCells(bool trailingBlank) {
  // Whatever waited is written now, and no tick may write again while a
  // message box runs its own event loop.
  StopRomajiWait();
  if (pending_.Overflow) {
    dialogs_.Message(this, MessageKind::Warning, FullMessage());
    CurrentBox()->setFocus();
    return false;
  }
  // The pending cells and, for a chord's space, one blank after them.
  unsigned char cells[kPendingCapacity + 1] = {};
  std::copy(pending_.PendingCells, pending_.PendingCells + pending_.PendingCount, cells);
  const int count = pending_.PendingCount + (trailingBlank ? 1 : 0);
  int written = 0;
  // The runs between blank cells would each be shown as soon as written, but
  // nothing reaches the screen before this handler returns: one redraw at the
  // end shows the same, however many runs the text has.
  WriteRefusal stopped = WriteRefusal::None;
  // What is written and where, said once it is.
  const QString where = QString::fromStdString(WritePositionWords(d_, session_));
  const QString what = QString::fromStdString(KanaOfCells(cells, count));
  editor_.RecordEdit(QStringLiteral("点字の書き込み"),
                   [&] { stopped = WriteCellsAtWritePosition(d_, session_, cells, count, written); });
  std::optional<QString> refusal;
  if (stopped == WriteRefusal::AtRightEdge) refusal = EdgeMessage();
  if (stopped == WriteRefusal::Full) refusal = FullMessage();
  editor_.Redraw();
  pending_ = PendingBuffer{};
  if (refusal) {
    sixKeyBox_->clear();
    dialogs_.Message(this, MessageKind::Warning, *refusal);
  }
  CurrentBox()->setFocus();
  if (written > 0)
    FocusSpeech::Of(*CurrentBox()).Say(QStringLiteral("書き込み ") + (what.isEmpty() ? QString() : what + QLatin1Char(' ')) + where);
  return true;
}

void BrailleWritingWindow::ShowPendingCells(int first, int count) {
  editor_.ShowPendingCells(first, pending_.PendingCells + first, count);
  sixKeyBox_->setFocus();
}

}  // namespace kelmo
