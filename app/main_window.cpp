#include "app/main_window.h"

#include "kelmo_version.h"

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
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardPaths>
#include <cstdio>
#include <functional>

#include "app/edit_history.h"
#include "draw/sheet_drawing.h"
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

QImage BuildCellCursorImage() {
  QImage image(12, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  const QRgb red = qRgb(255, 0, 0);
  for (int col : {0, 8})
    for (int row : {0, 8, 16})
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
          const bool corner = (x == 0 || x == 3) && (y == 0 || y == 3);
          if (!corner) image.setPixel(col + x, row + y, red);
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
      settingsFiles_(settingsFiles),
      // Painted once, at the end of the constructor: a picture written twice
      // at start costs its pages twice when the process has forked between.
      // The twin, sheetWithoutCursor_, is made when the braille cursor first wants it.
      sheetPicture_(UnpaintedSheetPicture()),
      cellCursorImage_(BuildCellCursorImage()),
      history_(std::make_unique<EditHistory>(diagram, session_)) {
  setObjectName(QStringLiteral("Igo_Ruvo_MainForm"));
  setWindowTitle(QStringLiteral("　碁盤を描く    Ｋｅｌｍｏ＿Ｒｕｖｏ   ver." KELMO_VERSION_SHORT));
  d_.BoardKind = 0;
  session_.EditMode = kModeNone;
  session_.Changed = false;
  // Each file over the ones before: a later one replaces what it holds.
  for (const QString& path : settingsFiles_.read) ReadSettingsFile(QFile::encodeName(path).toStdString(), s_);
  KeepColoursInRange(s_.Colors);
  BuildControls();
  BuildMenu();
  BuildEditMenu();
  SetUpKeyboard();
  LayOutColumns();
  setAcceptDrops(true);
  resize(714 + sheetLeft_ - 70, 624 + menuBar()->sizeHint().height());
  // Room for the largest sheet of any layout, so that no layout needs the
  // scroll bars where the screen has room.
  FitSheetOnScreen(sheetPicture_.size());
  DrawDiagram();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setFont(ControlFont());
  setCentralWidget(client);

  topMarginLabel = new QLabel(QStringLiteral("トップ"), client);
  topMarginLabel->setObjectName(QStringLiteral("Label2"));
  topMarginLabel->move(10, 10);

  topMarginSpin = new QSpinBox(client);
  topMarginSpin->setObjectName(QStringLiteral("TopE"));
  topMarginSpin->setGeometry(8, 27, 37 + 17, 21);
  topMarginSpin->setRange(kTopMarginMin, kTopMarginMax);
  topMarginSpin->setSingleStep(kTopMarginStep);
  topMarginSpin->setValue(kTopMarginMin);
  // Only the arrows and the arrow keys change it.
  if (auto* edit = topMarginSpin->findChild<QLineEdit*>()) edit->setReadOnly(true);
  connect(topMarginSpin, qOverload<int>(&QSpinBox::valueChanged), this, &MainWindow::TopMarginChanged);

  fileNameBox = new QLineEdit(client);
  fileNameBox->setObjectName(QStringLiteral("FileNameE"));
  fileNameBox->setGeometry(71, 4, 641, 21);
  fileNameBox->setReadOnly(true);

  sheetScroll = new QScrollArea(client);
  sheetScroll->setObjectName(QStringLiteral("ScrollBox1"));
  sheetScroll->setGeometry(70, 27, 645, 590);
  sheetView = new SheetView(sheetPicture_, nullptr);
  sheetView->setObjectName(QStringLiteral("Image1"));
  sheetView->setFocusPolicy(Qt::StrongFocus);
  sheetView->setAccessibleName(QStringLiteral("碁盤"));
  sheetScroll->setWidget(sheetView);
  sheetView->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    PictureMouseDown(b, m, x, y);
  };
  sheetView->onMouseMove = [this](Qt::KeyboardModifiers m, int x, int y) { PictureMouseMove(m, x, y); };

  blackStoneRadio = ModeButton(client, "KuroRB", QStringLiteral("黒石"), 64);
  whiteStoneRadio = ModeButton(client, "SiroRB", QStringLiteral("白石"), 96);
  starRadio = ModeButton(client, "HosiRB", QStringLiteral("星"), 128);
  numberedStoneRadio = ModeButton(client, "NumRB", QStringLiteral("番号"), 160);
  brailleRadio = ModeButton(client, "TenjiRB", QStringLiteral("点字"), 192);
  answerMarkRadio = ModeButton(client, "RadioButton1", QStringLiteral("解答"), 268);
  modeGroup_ = new QButtonGroup(this);
  for (QRadioButton* b :
       {blackStoneRadio, whiteStoneRadio, starRadio, numberedStoneRadio, brailleRadio, answerMarkRadio})
    modeGroup_->addButton(b);
  for (QRadioButton* b : {blackStoneRadio, whiteStoneRadio, starRadio, numberedStoneRadio})
    connect(b, &QRadioButton::toggled, this, [this](bool on) {
      if (on) StoneModeChosen();
    });
  connect(brailleRadio, &QRadioButton::toggled, this, [this](bool on) {
    if (on) BrailleModeChosen();
  });
  connect(answerMarkRadio, &QRadioButton::toggled, this, [this](bool on) {
    if (on) AnswerModeChosen();
  });

  displayLabel = new QLabel(QStringLiteral("表示"), client);
  displayLabel->setObjectName(QStringLiteral("Label1"));
  displayLabel->move(10, 215);
  displayCombo = new QComboBox(client);
  displayCombo->setObjectName(QStringLiteral("HyoujiCB"));
  displayCombo->addItems({QStringLiteral("かな"), QStringLiteral("ｱﾙﾌｧﾍﾞｯﾄ"), QStringLiteral("点字")});
  displayCombo->setCurrentIndex(2);
  displayCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  displayCombo->setGeometry(8, 233, std::max(56, displayCombo->sizeHint().width()), 22);
  connect(displayCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &MainWindow::DisplayChanged);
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

  newDiagramMenu = submenu(bar, "SinkiSakuseiM", QStringLiteral("　新規作成(&N)"));
  fiveLinesAction = layout(newDiagramMenu, "RB51M", QStringLiteral("五路盤(&1)"), 51);
  twoFiveLinesMenu = submenu(newDiagramMenu, "RB52M", QStringLiteral("五路盤×２(&2)"));
  twoFiveLinesStackedAction = layout(twoFiveLinesMenu, "RB52TateM", QStringLiteral("縦(&1)"), 52);
  twoFiveLinesSideBySideAction = layout(twoFiveLinesMenu, "RB52YokoM", QStringLiteral("横(&2)"), 53);
  sixLinesAction = layout(newDiagramMenu, "RB61M", QStringLiteral("六路盤(&3)"), 61);
  twoSixLinesAction = layout(newDiagramMenu, "RB62M", QStringLiteral("六路盤×２(&4)"), 62);
  sevenLinesAction = layout(newDiagramMenu, "RB71M", QStringLiteral("七路盤(&5)"), 71);
  eightLinesAction = layout(newDiagramMenu, "RB81M", QStringLiteral("八路盤(&6)"), 81);
  nineLinesAction = layout(newDiagramMenu, "RB91M", QStringLiteral("九路盤(&7)"), 91);

  openAction = item(bar, "OpenM", QStringLiteral("　開く(&O)"), [this] { OpenChosenFile(); });

  saveMenu = submenu(bar, "SaveM", QStringLiteral("　保存(&S)"));
  saveAsAction = item(saveMenu, "NameSaveM", QStringLiteral("名前を付けて保存(&N)"), [this] { SaveAs(); });
  saveAction = item(saveMenu, "UwaSaveM", QStringLiteral("上書き保存(&U)"), [this] { Save(); });
  saveJpegAction = item(saveMenu, "ColorSaveM", QStringLiteral("ｊｐｇファイルで保存(&J)"), [this] { SaveJpeg(); });
  savePdfMenu = submenu(saveMenu, "PdfSaveM", QStringLiteral("ＰＤＦファイルで保存(&F)"));
  saveTactilePdfAction = item(savePdfMenu, "PdfSave3DM", QStringLiteral("３Ｄ印刷のページ(&3)"));
  saveColourPdfAction = item(savePdfMenu, "PdfSaveColorM", QStringLiteral("カラー印刷のページ(&C)"));
  saveBothPdfsAction = item(savePdfMenu, "PdfSaveBothM", QStringLiteral("両方（-3d.pdf と -color.pdf）(&B)"));
  saveSgfAction = item(saveMenu, "SgfSaveM", QStringLiteral("ＳＧＦファイルで保存(&G)"), [this] { SaveSgf(); });
  saveMenu->menuAction()->setEnabled(false);

  printMenu = submenu(bar, "PrintM", QStringLiteral("　印刷(&P)"));
  tactilePrintAction = item(printMenu, "Print3DM", QStringLiteral("３Ｄ印刷(&3)"));
  colourPrintAction = item(printMenu, "C1", QStringLiteral("カラー印刷(&C)"));
  registrationAction = item(printMenu, "RegistrationM", QStringLiteral("位置合わせ(&A)"));
  printMenu->menuAction()->setEnabled(false);

  optionsAction = item(bar, "ColorSetteiM", QStringLiteral("　オプション(&E)"));
  helpAction = item(bar, "H1", QStringLiteral("　ヘルプ(&H)"));
  quitAction = item(bar, "E1", QStringLiteral("　終了(&Q)"), [this] { close(); });

  // The usual keys; the palettes and the braille window take them too.
  const std::pair<QAction*, QKeySequence::StandardKey> keys[] = {
      {openAction, QKeySequence::Open},         {saveAction, QKeySequence::Save},
      {saveAsAction, QKeySequence::SaveAs},     {tactilePrintAction, QKeySequence::Print},
      {helpAction, QKeySequence::HelpContents}, {quitAction, QKeySequence::Quit}};
  for (const auto& [action, key] : keys) action->setShortcut(key);

  // Windows that do not exist keep their items disabled.
  for (QAction* a : {saveTactilePdfAction, saveColourPdfAction, saveBothPdfsAction, tactilePrintAction,
                     colourPrintAction, registrationAction, optionsAction, helpAction})
    a->setEnabled(false);
}

void MainWindow::AttachForms(FormSet forms) {
  forms_ = std::move(forms);
  forms_.LinkMenu(*this, *this,
                  {tactilePrintAction, colourPrintAction, registrationAction, saveTactilePdfAction,
                   saveColourPdfAction, saveBothPdfsAction, optionsAction, helpAction},
                  [this] { return session_.FileName; });
}

int MainWindow::DisplayChoice() const { return displayCombo->currentIndex(); }

void MainWindow::ChooseDisplay(int index) { displayCombo->setCurrentIndex(index); }

void MainWindow::DrawDiagram(SheetTarget target) {
  SheetLook look;
  look.target = target;
  look.display = DisplayChoice();
  look.whiteRim = whiteRim_;
  look.writeBar = WriteBarOf(session_);
  // Only the braille cursor reads the twin, to put back what it covered.
  twinCurrent_ = BrailleCursorShown();
  if (twinCurrent_) {
    if (sheetWithoutCursor_.isNull()) sheetWithoutCursor_ = UnpaintedSheetPicture();
    DrawSheet(sheetPicture_, sheetWithoutCursor_, d_, s_, look);
  } else {
    DrawSheet(sheetPicture_, d_, s_, look);
  }
  sheetView->update();
}

bool MainWindow::BrailleCursorShown() const {
  return session_.EditMode == kModeBraille && session_.WritePositionActive;
}

void MainWindow::ShowPendingCells(int firstPlace, const unsigned char* cells, int count) {
  Canvas c(&sheetPicture_);
  for (int k = 0; k < count; ++k)
    sheetView->update(DrawPendingCell(c, session_.WriteX, session_.WriteY, firstPlace + k, cells[k]));
}

void MainWindow::NewDiagram(int kind) {
  // Unlike older versions, a cancelled or failed save keeps the diagram.
  if (!ConfirmDiscard()) return;
  d_.BoardKind = kind;
  ClearContent(d_);
  d_.TopMargin = DefaultTopMargin(kind);
  topMarginSpin->setEnabled(!HasFixedTopMargin(kind));
  topMarginSpin->setValue(d_.TopMargin);
  d_.TopMargin = topMarginSpin->value();
  DrawDiagram();
  if (!blackStoneRadio->isChecked()) blackStoneRadio->setChecked(true);
  session_.EditMode = kBlack;
  EnableDocumentMenus();
  session_.FileName = QFile::encodeName(DefaultFileName()).toStdString();
  ownFile_.reset();
  ShowFileName();
  ShowSheetWhole();
}

void MainWindow::ShowSheetWhole() {
  const BoardLayout layout = LayoutOf(d_);
  FitSheetOnScreen(QSize(layout.sheetWidth, layout.sheetHeight));
  StartEditing();
}

void MainWindow::EnableDocumentMenus() {
  saveMenu->menuAction()->setEnabled(true);
  printMenu->menuAction()->setEnabled(true);
  documentMenusEnabled_ = true;
}

void MainWindow::ShowFileName() {
  fileNameBox->setText(QFile::decodeName(QByteArray::fromStdString(session_.FileName)));
}

void MainWindow::ClearModeButton(ModeChoice which) {
  QRadioButton* button = which == ModeChoice::Numbered ? numberedStoneRadio : brailleRadio;
  const QSignalBlocker block(button);
  modeGroup_->setExclusive(false);
  button->setChecked(false);
  modeGroup_->setExclusive(true);
}

void MainWindow::StoneModeChosen() {
  if (blackStoneRadio->isChecked()) {
    session_.EditMode = kBlack;
    forms_.ShowPalettes(false, false);
  } else if (whiteStoneRadio->isChecked()) {
    session_.EditMode = kWhite;
    forms_.ShowPalettes(false, false);
  } else if (starRadio->isChecked()) {
    session_.EditMode = kStar;
    forms_.ShowPalettes(false, false);
  } else if (numberedStoneRadio->isChecked()) {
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
      {
        Canvas c(&sheetPicture_);
        FillWriteBar(c, session_.WriteX, session_.WriteY, Qt::white);
        SetWritePositionAt(session_, X, Y);
        FillWriteBar(c, session_.WriteX, session_.WriteY, Red());
      }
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
  {
    Canvas c(&sheetPicture_);
    c.CopyRect(old.x(), old.y(), sheetWithoutCursor_, old.x(), old.y(), old.width(), old.height());
    c.CopyRect(sx - 6, sy - 8, cellCursorImage_, 0, 0, 12, 20);
    session_.CursorX = sx;
    session_.CursorY = sy;
    FillWriteBar(c, session_.WriteX, session_.WriteY, Red());
  }
  sheetView->update(old);
  sheetView->update(QRect(sx - 6, sy - 8, 12, 20));
  sheetView->update(QRect(session_.WriteX - 1, session_.WriteY + 26, 14, 3));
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
    if (path.toLower().endsWith(".kel") || IsSgfName(path.toStdString())) return path.toStdString();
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
  const QString& path = settingsFiles_.write;
  if (path.isEmpty()) return;
  QDir().mkpath(QFileInfo(path).absolutePath());
  // Silent in the window: the program ends either way.
  if (!kelmo::WriteSettingsFile(QFile::encodeName(path).toStdString(), s_))
    std::fprintf(stderr, "kelmo-ruvo: could not write the settings file %s\n",
                 QFile::encodeName(path).constData());
}

}  // namespace kelmo
