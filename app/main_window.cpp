#include "app/main_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardPaths>
#include <cstdio>
#include <functional>

#include "app/edit_history.h"
#include "draw/sheet_drawing.h"
#include "io/kel_file.h"
#include "io/settings_file.h"
#include "io/sgf_problem.h"
#include "model/editing.h"
#include "model/point_words.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "ui/sheet_view.h"

namespace kelmo {

namespace {

// The braille cursor: six red dots of 4 x 4 sheet pixels without their
// corners, each sheet pixel ratio x ratio pixels of the picture.
QImage BrailleCursorPicture(qreal ratio) {
  QImage image(qRound(12 * ratio), qRound(20 * ratio), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter p(&image);
  for (int col : {0, 8})
    for (int row : {0, 8, 16})
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
          const bool corner = (x == 0 || x == 3) && (y == 0 || y == 3);
          if (!corner) p.fillRect(QRectF(col + x, row + y, 1, 1), Red());
        }
  return image;
}

QString DefaultFileName() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir(folder).filePath(QStringLiteral("newKelmo.kel"));
}

QRadioButton* ModeButton(QWidget* parent, const char* name, const QString& text, int y) {
  auto* b = new QRadioButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  QFont larger = parent->font();  // the client's face, resolved once
  larger.setPixelSize(16);
  b->setFont(larger);
  b->move(10, y);
  b->adjustSize();
  return b;
}

}  // namespace

MainWindow::MainWindow(Diagram& diagram, Settings& settings, Dialogs& dialogs, const SettingsFiles& settingsFiles,
                       QWidget* parent)
    : QMainWindow(parent),
      d_(diagram),
      s_(settings),
      dialogs_(dialogs),
      settings_(settingsFiles),
      recentFilesList_(settingsFiles.recentFiles),
      // Painted once, at the end of the constructor: a picture written twice
      // at start costs its pages twice when the process has forked between.
      // The twin, sheetWithoutCursor_, is made when the braille cursor first wants it.
      sheetPicture_(UnpaintedSheetPicture()),
      cellCursorImage_(BrailleCursorPicture(1)),
      history_(std::make_unique<EditHistory>(diagram, session_)) {
  setObjectName(QStringLiteral("Igo_Ruvo_MainForm"));
  d_.BoardKind = 0;
  session_.EditMode = kModeNone;
  session_.Changed = false;
  settings_.Load(s_);
  BuildControls();
  BuildMenu();
  BuildEditMenu();
  BuildDesktopHabits();
  SetUpKeyboard();
  LayOutColumns();
  setAcceptDrops(true);
  resize(714 + sheetLeft_ - 70, 624 + menuBar()->sizeHint().height());
  // Room for the largest sheet of any layout, so that no layout needs the
  // scroll bars where the screen has room.
  FitSheetOnScreen(sheetPicture_.size());
  DrawDiagram();
  if (const QString problems = settings_.Problems(); !problems.isEmpty())
    dialogs_.Message(this, MessageKind::Warning, problems);
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setFont(ControlFont());
  setCentralWidget(client);

  topMarginLabel_ = new QLabel(QStringLiteral("トップ"), client);
  topMarginLabel_->setObjectName(QStringLiteral("Label2"));
  topMarginLabel_->move(10, 10);

  topMarginSpin_ = new QSpinBox(client);
  topMarginSpin_->setObjectName(QStringLiteral("TopE"));
  topMarginSpin_->setGeometry(8, 27, 37 + 17, 21);
  topMarginSpin_->setRange(kTopMarginMin, kTopMarginMax);
  topMarginSpin_->setSingleStep(kTopMarginStep);
  topMarginSpin_->setValue(kTopMarginMin);
  // Only the arrows and the arrow keys change it.
  if (auto* edit = topMarginSpin_->findChild<QLineEdit*>()) edit->setReadOnly(true);
  connect(topMarginSpin_, qOverload<int>(&QSpinBox::valueChanged), this, &MainWindow::TopMarginChanged);

  fileNameBox_ = new QLineEdit(client);
  fileNameBox_->setObjectName(QStringLiteral("FileNameE"));
  fileNameBox_->setGeometry(71, 4, 641, 21);
  fileNameBox_->setReadOnly(true);

  sheetScroll_ = new QScrollArea(client);
  sheetScroll_->setObjectName(QStringLiteral("ScrollBox1"));
  sheetScroll_->setGeometry(70, 27, 645, 590);
  sheetView_ = new SheetView(sheetPicture_, nullptr);
  sheetView_->setObjectName(QStringLiteral("Image1"));
  sheetView_->setFocusPolicy(Qt::StrongFocus);
  sheetView_->setAccessibleName(QStringLiteral("碁盤"));
  sheetView_->onPixelRatio = [this] { DrawDiagram(); };
  sheetScroll_->setWidget(sheetView_);
  sheetView_->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    PictureMouseDown(b, m, x, y);
  };
  sheetView_->onMouseMove = [this](Qt::KeyboardModifiers m, int x, int y) { PictureMouseMove(m, x, y); };

  blackStoneRadio_ = ModeButton(client, "KuroRB", QStringLiteral("黒石"), 64);
  whiteStoneRadio_ = ModeButton(client, "SiroRB", QStringLiteral("白石"), 96);
  starRadio_ = ModeButton(client, "HosiRB", QStringLiteral("星"), 128);
  numberedStoneRadio_ = ModeButton(client, "NumRB", QStringLiteral("番号"), 160);
  brailleRadio_ = ModeButton(client, "TenjiRB", QStringLiteral("点字"), 192);
  answerMarkRadio_ = ModeButton(client, "RadioButton1", QStringLiteral("解答"), 268);
  modeGroup_ = new QButtonGroup(this);
  for (QRadioButton* b :
       {blackStoneRadio_, whiteStoneRadio_, starRadio_, numberedStoneRadio_, brailleRadio_, answerMarkRadio_})
    modeGroup_->addButton(b);
  for (QRadioButton* b : {blackStoneRadio_, whiteStoneRadio_, starRadio_, numberedStoneRadio_})
    connect(b, &QRadioButton::toggled, this, [this](bool on) {
      if (on) StoneModeChosen();
    });
  connect(brailleRadio_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) BrailleModeChosen();
  });
  connect(answerMarkRadio_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) AnswerModeChosen();
  });

  displayLabel_ = new QLabel(QStringLiteral("表示"), client);
  displayLabel_->setObjectName(QStringLiteral("Label1"));
  displayLabel_->move(10, 215);
  displayCombo_ = new QComboBox(client);
  displayCombo_->setObjectName(QStringLiteral("HyoujiCB"));
  displayCombo_->addItems({QStringLiteral("かな"), QStringLiteral("ｱﾙﾌｧﾍﾞｯﾄ"), QStringLiteral("点字")});
  displayCombo_->setCurrentIndex(2);
  displayCombo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  displayCombo_->setGeometry(8, 233, std::max(56, displayCombo_->sizeHint().width()), 22);
  connect(displayCombo_, qOverload<int>(&QComboBox::currentIndexChanged), this, &MainWindow::DisplayChanged);
}

void MainWindow::BuildMenu() {
  QMenuBar* bar = menuBar();
  // One item: its caption, its object name and what it does (none for the
  // items whose windows connect them).
  auto item = [this](auto* parent, const char* name, const QString& text,
                     std::function<void()> action = {}) {
    QAction* a = parent->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    if (action) connect(a, &QAction::triggered, this, std::move(action));
    return a;
  };
  auto submenu = [](auto* parent, const char* name, const QString& text) {
    QMenu* m = parent->addMenu(text);
    m->setObjectName(QString::fromLatin1(name));
    return m;
  };
  auto layout = [this, &item](QMenu* menu, const char* name, const QString& text, int kind) {
    return item(menu, name, text, [this, kind] { NewDiagram(kind); });
  };

  newDiagramMenu_ = submenu(bar, "SinkiSakuseiM", QStringLiteral("新規作成(&N)"));
  layout(newDiagramMenu_, "RB51M", QStringLiteral("五路盤(&1)"), 51);
  twoFiveLinesMenu_ = submenu(newDiagramMenu_, "RB52M", QStringLiteral("五路盤×２(&2)"));
  layout(twoFiveLinesMenu_, "RB52TateM", QStringLiteral("縦(&1)"), 52);
  layout(twoFiveLinesMenu_, "RB52YokoM", QStringLiteral("横(&2)"), 53);
  layout(newDiagramMenu_, "RB61M", QStringLiteral("六路盤(&3)"), 61);
  layout(newDiagramMenu_, "RB62M", QStringLiteral("六路盤×２(&4)"), 62);
  layout(newDiagramMenu_, "RB71M", QStringLiteral("七路盤(&5)"), 71);
  layout(newDiagramMenu_, "RB81M", QStringLiteral("八路盤(&6)"), 81);
  layout(newDiagramMenu_, "RB91M", QStringLiteral("九路盤(&7)"), 91);

  openAction_ = item(bar, "OpenM", QStringLiteral("開く(&O)"), [this] { OpenChosenFile(); });

  saveMenu_ = submenu(bar, "SaveM", QStringLiteral("保存(&S)"));
  saveAsAction_ = item(saveMenu_, "NameSaveM", QStringLiteral("名前を付けて保存(&N)"), [this] { SaveAs(); });
  saveAction_ = item(saveMenu_, "UwaSaveM", QStringLiteral("上書き保存(&U)"), [this] { Save(); });
  item(saveMenu_, "ColorSaveM", QStringLiteral("ｊｐｇファイルで保存(&J)"), [this] { SaveJpeg(); });
  savePdfMenu_ = submenu(saveMenu_, "PdfSaveM", QStringLiteral("ＰＤＦファイルで保存(&F)"));
  saveTactilePdfAction_ = item(savePdfMenu_, "PdfSave3DM", QStringLiteral("３Ｄ印刷のページ(&3)"));
  saveSwellPdfAction_ = item(savePdfMenu_, "PdfSaveSwellM", QStringLiteral("立体コピーのページ(&S)"));
  saveColourPdfAction_ = item(savePdfMenu_, "PdfSaveColorM", QStringLiteral("カラー印刷のページ(&C)"));
  saveBothPdfsAction_ = item(savePdfMenu_, "PdfSaveBothM", QStringLiteral("両方（-3d.pdf と -color.pdf）(&B)"));
  item(saveMenu_, "SgfSaveM", QStringLiteral("ＳＧＦファイルで保存(&G)"), [this] { SaveSgf(); });
  saveMenu_->menuAction()->setEnabled(false);

  printMenu_ = submenu(bar, "PrintM", QStringLiteral("印刷(&P)"));
  tactilePrintAction_ = item(printMenu_, "Print3DM", QStringLiteral("３Ｄ印刷(&3)"));
  colourPrintAction_ = item(printMenu_, "C1", QStringLiteral("カラー印刷(&C)"));
  registrationAction_ = item(printMenu_, "RegistrationM", QStringLiteral("位置合わせ(&A)"));
  printMenu_->menuAction()->setEnabled(false);

  optionsAction_ = item(bar, "ColorSetteiM", QStringLiteral("オプション(&E)"));
  helpAction_ = item(bar, "H1", QStringLiteral("ヘルプ(&H)"));
  quitAction_ = item(bar, "E1", QStringLiteral("終了(&Q)"), [this] { close(); });

  // The usual keys; the palettes and the braille window take them too.
  const std::pair<QAction*, QKeySequence::StandardKey> keys[] = {
      {openAction_, QKeySequence::Open},         {saveAction_, QKeySequence::Save},
      {saveAsAction_, QKeySequence::SaveAs},     {tactilePrintAction_, QKeySequence::Print},
      {helpAction_, QKeySequence::HelpContents}, {quitAction_, QKeySequence::Quit}};
  for (const auto& [action, key] : keys) action->setShortcut(key);

  // Windows that do not exist keep their items disabled.
  for (QAction* a : {saveTactilePdfAction_, saveSwellPdfAction_, saveColourPdfAction_, saveBothPdfsAction_,
                     tactilePrintAction_, colourPrintAction_, registrationAction_, optionsAction_, helpAction_})
    a->setEnabled(false);
}

void MainWindow::AttachForms(FormSet forms) {
  forms_ = std::move(forms);
  forms_.LinkMenu(*this, *this,
                  {tactilePrintAction_, colourPrintAction_, registrationAction_, saveTactilePdfAction_,
                   saveSwellPdfAction_, saveColourPdfAction_, saveBothPdfsAction_, optionsAction_, helpAction_},
                  [this] { return session_.FileName; });
}

int MainWindow::DisplayChoice() const { return displayCombo_->currentIndex(); }

void MainWindow::ChooseDisplay(int index) { displayCombo_->setCurrentIndex(index); }

void MainWindow::DrawDiagram(SheetTarget target) {
  SheetLook look;
  look.target = target;
  look.display = DisplayChoice();
  look.whiteRim = whiteRim_;
  look.writeBar = WriteBarOf(session_);
  // Only the braille cursor reads the twin, to put back what it covered.
  twinCurrent_ = BrailleCursorShown();
  const auto draw = [&](QImage& picture, QImage& withoutCursor, qreal ratio) {
    if (twinCurrent_) {
      if (withoutCursor.isNull()) withoutCursor = UnpaintedSheetPicture(ratio);
      DrawSheet(picture, withoutCursor, d_, s_, look);
    } else {
      DrawSheet(picture, d_, s_, look);
    }
  };
  draw(sheetPicture_, sheetWithoutCursor_, 1);
  // A screen of another pixel ratio gets the sheet drawn for its pixels.
  const qreal ratio = sheetView_->devicePixelRatioF();
  if (ratio == 1) {
    sharp_ = SharpSheet{};
  } else {
    if (sharp_.picture.devicePixelRatio() != ratio) {
      sharp_ = SharpSheet{UnpaintedSheetPicture(ratio), QImage(), BrailleCursorPicture(ratio)};
    }
    draw(sharp_.picture, sharp_.withoutCursor, ratio);
  }
  sheetView_->ShowSharp(ratio == 1 ? nullptr : &sharp_.picture);
  sheetView_->update();
}

void MainWindow::PaintOnEachSheet(
    const std::function<void(Canvas&, const QImage& withoutCursor, const QImage& cellCursor)>& paint) {
  {
    Canvas c(&sheetPicture_);
    paint(c, sheetWithoutCursor_, cellCursorImage_);
  }
  if (!sharp_.picture.isNull()) {
    Canvas c(&sharp_.picture);
    paint(c, sharp_.withoutCursor, sharp_.cellCursor);
  }
}

void MainWindow::ShowPendingCells(int firstPlace, const unsigned char* cells, int count) {
  for (int k = 0; k < count; ++k) {
    QRect box;
    PaintOnEachSheet([&](Canvas& c, const QImage&, const QImage&) {
      box = DrawPendingCell(c, session_.WriteX, session_.WriteY, firstPlace + k, cells[k]);
    });
    sheetView_->update(box);
  }
}

bool MainWindow::BrailleCursorShown() const {
  return session_.EditMode == kModeBraille && session_.WritePositionActive;
}

void MainWindow::NewDiagram(int kind) {
  // Unlike older versions, a cancelled or failed save keeps the diagram.
  if (!ConfirmDiscard()) return;
  d_.BoardKind = kind;
  ClearContent(d_);
  d_.TopMargin = DefaultTopMargin(kind);
  topMarginSpin_->setEnabled(!HasFixedTopMargin(kind));
  topMarginSpin_->setValue(d_.TopMargin);
  d_.TopMargin = topMarginSpin_->value();
  DrawDiagram();
  if (!blackStoneRadio_->isChecked()) blackStoneRadio_->setChecked(true);
  session_.EditMode = kBlack;
  EnableDocumentMenus();
  session_.FileName = QFile::encodeName(DefaultFileName()).toStdString();
  ownFile_.reset();
  newDiagram_ = true;
  ShowFileName();
  ShowSheetWhole();
}

void MainWindow::ShowSheetWhole() {
  const BoardLayout layout = LayoutOf(d_);
  FitSheetOnScreen(QSize(layout.sheetWidth, layout.sheetHeight));
  StartEditing();
}

void MainWindow::EnableDocumentMenus() {
  saveMenu_->menuAction()->setEnabled(true);
  printMenu_->menuAction()->setEnabled(true);
}

void MainWindow::ShowFileName() {
  fileNameBox_->setText(QFile::decodeName(QByteArray::fromStdString(session_.FileName)));
  ShowTitle();
}

void MainWindow::ClearModeButton(ModeChoice which) {
  QRadioButton* button = which == ModeChoice::Numbered ? numberedStoneRadio_ : brailleRadio_;
  const QSignalBlocker block(button);
  modeGroup_->setExclusive(false);
  button->setChecked(false);
  modeGroup_->setExclusive(true);
}

void MainWindow::StoneModeChosen() {
  if (blackStoneRadio_->isChecked()) {
    session_.EditMode = kBlack;
    forms_.ShowPalettes(false, false);
  } else if (whiteStoneRadio_->isChecked()) {
    session_.EditMode = kWhite;
    forms_.ShowPalettes(false, false);
  } else if (starRadio_->isChecked()) {
    session_.EditMode = kStar;
    forms_.ShowPalettes(false, false);
  } else if (numberedStoneRadio_->isChecked()) {
    session_.EditMode = kNumberedFirst;
    forms_.ShowPalettes(true, false);
  }
}

void MainWindow::BrailleModeChosen() {
  session_.EditMode = kModeBraille;
  forms_.ShowPalettes(false, false);
  session_.WritePositionActive = true;
  session_.WriteX = -100;
  session_.WriteY = -100;
}

void MainWindow::AnswerModeChosen() {
  session_.EditMode = kBlack;
  forms_.ShowPalettes(false, true);
}

void MainWindow::DisplayChanged(int index) {
  forms_.MirrorDisplay(index);
  DrawDiagram();
}

void MainWindow::TopMarginChanged(int value) {
  // The file keeps the margin: moving it is a change to save, and to undo.
  if (IsBoardKind(d_.BoardKind))
    RecordEdit(QStringLiteral("トップ"), [this, value] { d_.TopMargin = value; }, kTopMarginMerge);
  else
    d_.TopMargin = value;
  DrawDiagram();
}

void MainWindow::PictureMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int X, int Y) {
  if (button == Qt::LeftButton) {
    const int mode = session_.EditMode;
    RecordEdit(QString::fromStdString(PointWords(mode)), [&] { PlaceAt(d_, session_, X, Y); });
    if (session_.EditMode != mode) forms_.RepaintNumberPalette();
    if (session_.EditMode == kModeBraille && session_.WritePositionActive) {
      const QPoint before(session_.WriteX, session_.WriteY);
      SetWritePositionAt(session_, X, Y);
      PaintOnEachSheet([&](Canvas& c, const QImage&, const QImage&) {
        FillWriteBar(c, before.x(), before.y(), Qt::white);
        FillWriteBar(c, session_.WriteX, session_.WriteY, Red());
      });
      forms_.ShowForWriting();
    }
  } else if (button == Qt::RightButton) {
    RecordEdit(QStringLiteral("消去"), [&] { EraseAt(d_, session_, X, Y); });
  }
  DrawDiagram();
}

void MainWindow::PictureMouseMove(Qt::KeyboardModifiers, int X, int Y) {
  const int sx = Snap(X), sy = Snap(Y);
  if (!BrailleCursorShown()) return;
  // Braille mode chosen since the last redraw: the twin is drawn now.
  if (!twinCurrent_) DrawDiagram();
  const QRect old(session_.CursorX - 6, session_.CursorY - 8, 12, 20);
  PaintOnEachSheet([&](Canvas& c, const QImage& withoutCursor, const QImage& cellCursor) {
    c.CopyRect(old.x(), old.y(), withoutCursor, old.x(), old.y(), old.width(), old.height());
    c.CopyRect(sx - 6, sy - 8, cellCursor, 0, 0, 12, 20);
    FillWriteBar(c, session_.WriteX, session_.WriteY, Red());
  });
  session_.CursorX = sx;
  session_.CursorY = sy;
  sheetView_->update(old);
  sheetView_->update(QRect(sx - 6, sy - 8, 12, 20));
  sheetView_->update(QRect(session_.WriteX - 1, session_.WriteY + 26, 14, 3));
}

namespace {
// The first local .kel or .sgf file among dropped URLs, as the bytes of its name, or
// an empty string. The URL's percent-encoding keeps a name that is not
// UTF-8, which toLocalFile would turn into replacement characters.
std::string DroppedDiagram(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile() || !url.host().isEmpty()) continue;
    const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    if (HasExtension(path.toStdString(), ".kel") || IsSgfName(path.toStdString())) return path.toStdString();
  }
  return {};
}
}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* e) {
  if (!DroppedDiagram(e->mimeData()).empty()) e->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* e) {
  const std::string path = DroppedDiagram(e->mimeData());
  if (path.empty()) return;
  e->acceptProposedAction();
  OpenPath(path);
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (!ConfirmDiscard()) {
    e->ignore();
    return;
  }
  WriteSettingsFile();
  forms_.HideAll();
  e->accept();
  emit closed();
}

void MainWindow::WriteSettingsFile() {
  // Silent in the window: the program ends either way.
  QString failure;
  if (!settings_.Save(s_, failure))
    std::fprintf(stderr, "kelmo-ruvo: could not write the settings file %s: %s\n",
                 QFile::encodeName(settings_.WrittenFile()).constData(), failure.toLocal8Bit().constData());
}

}  // namespace kelmo
