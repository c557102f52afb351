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
#include "app/sheet_keys.h"
#include "model/editing.h"
#include "model/point_words.h"
#include "app/sheet_view.h"
#include "draw/sheet_drawing.h"
#include "io/settings_file.h"
#include "io/sgf_problem.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"

using namespace kelmo;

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

  TopLabel = new QLabel(QStringLiteral("トップ"), client);
  TopLabel->setObjectName(QStringLiteral("Label2"));
  TopLabel->move(10, 10);

  TopE = new QSpinBox(client);
  TopE->setObjectName(QStringLiteral("TopE"));
  TopE->setGeometry(8, 27, 37 + 17, 21);
  TopE->setRange(kTopMarginMin, kTopMarginMax);
  TopE->setSingleStep(kTopMarginStep);
  TopE->setValue(kTopMarginMin);
  // Only the arrows and the arrow keys change it.
  if (auto* edit = TopE->findChild<QLineEdit*>()) edit->setReadOnly(true);
  connect(TopE, qOverload<int>(&QSpinBox::valueChanged), this, &MainWindow::TopEChange);

  FileNameE = new QLineEdit(client);
  FileNameE->setObjectName(QStringLiteral("FileNameE"));
  FileNameE->setGeometry(71, 4, 641, 21);
  FileNameE->setReadOnly(true);

  SheetScroll = new QScrollArea(client);
  SheetScroll->setObjectName(QStringLiteral("ScrollBox1"));
  SheetScroll->setGeometry(70, 27, 645, 590);
  PictureView = new SheetView(sheetPicture_, nullptr);
  PictureView->setObjectName(QStringLiteral("Image1"));
  PictureView->setFocusPolicy(Qt::StrongFocus);
  PictureView->setAccessibleName(QStringLiteral("碁盤"));
  SheetScroll->setWidget(PictureView);
  PictureView->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    PictureMouseDown(b, m, x, y);
  };
  PictureView->onMouseMove = [this](Qt::KeyboardModifiers m, int x, int y) { PictureMouseMove(m, x, y); };

  KuroRB = ModeButton(client, "KuroRB", QStringLiteral("黒石"), 64);
  SiroRB = ModeButton(client, "SiroRB", QStringLiteral("白石"), 96);
  HosiRB = ModeButton(client, "HosiRB", QStringLiteral("星"), 128);
  NumRB = ModeButton(client, "NumRB", QStringLiteral("番号"), 160);
  TenjiRB = ModeButton(client, "TenjiRB", QStringLiteral("点字"), 192);
  AnswerRB = ModeButton(client, "RadioButton1", QStringLiteral("解答"), 268);
  modeGroup_ = new QButtonGroup(this);
  for (QRadioButton* b : {KuroRB, SiroRB, HosiRB, NumRB, TenjiRB, AnswerRB}) modeGroup_->addButton(b);
  for (QRadioButton* b : {KuroRB, SiroRB, HosiRB, NumRB})
    connect(b, &QRadioButton::toggled, this, [this](bool on) {
      if (on) ModeButtonsClick();
    });
  connect(TenjiRB, &QRadioButton::toggled, this, [this](bool on) {
    if (on) TenjiRBClick();
  });
  connect(AnswerRB, &QRadioButton::toggled, this, [this](bool on) {
    if (on) AnswerRBClick();
  });

  DisplayLabel = new QLabel(QStringLiteral("表示"), client);
  DisplayLabel->setObjectName(QStringLiteral("Label1"));
  DisplayLabel->move(10, 215);
  HyoujiCB = new QComboBox(client);
  HyoujiCB->setObjectName(QStringLiteral("HyoujiCB"));
  HyoujiCB->addItems({QStringLiteral("かな"), QStringLiteral("ｱﾙﾌｧﾍﾞｯﾄ"), QStringLiteral("点字")});
  HyoujiCB->setCurrentIndex(2);
  HyoujiCB->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  HyoujiCB->setGeometry(8, 233, std::max(56, HyoujiCB->sizeHint().width()), 22);
  connect(HyoujiCB, qOverload<int>(&QComboBox::currentIndexChanged), this, &MainWindow::HyoujiCBChange);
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

  SinkiSakuseiM = submenu(bar, "SinkiSakuseiM", QStringLiteral("新規作成(&N)"));
  RB51M = layout(SinkiSakuseiM, "RB51M", QStringLiteral("五路盤(&1)"), 51);
  RB52M = submenu(SinkiSakuseiM, "RB52M", QStringLiteral("五路盤×２(&2)"));
  RB52TateM = layout(RB52M, "RB52TateM", QStringLiteral("縦(&1)"), 52);
  RB52YokoM = layout(RB52M, "RB52YokoM", QStringLiteral("横(&2)"), 53);
  RB61M = layout(SinkiSakuseiM, "RB61M", QStringLiteral("六路盤(&3)"), 61);
  RB62M = layout(SinkiSakuseiM, "RB62M", QStringLiteral("六路盤×２(&4)"), 62);
  RB71M = layout(SinkiSakuseiM, "RB71M", QStringLiteral("七路盤(&5)"), 71);
  RB81M = layout(SinkiSakuseiM, "RB81M", QStringLiteral("八路盤(&6)"), 81);
  RB91M = layout(SinkiSakuseiM, "RB91M", QStringLiteral("九路盤(&7)"), 91);

  OpenM = item(bar, "OpenM", QStringLiteral("開く(&O)"), [this] { OpenMClick(); });

  SaveM = submenu(bar, "SaveM", QStringLiteral("保存(&S)"));
  NameSaveM = item(SaveM, "NameSaveM", QStringLiteral("名前を付けて保存(&N)"), [this] { SaveAs(); });
  UwaSaveM = item(SaveM, "UwaSaveM", QStringLiteral("上書き保存(&U)"), [this] { UwaSaveMClick(); });
  JpegSaveM = item(SaveM, "ColorSaveM", QStringLiteral("ｊｐｇファイルで保存(&J)"), [this] { SaveJpeg(); });
  PdfSaveM = submenu(SaveM, "PdfSaveM", QStringLiteral("ＰＤＦファイルで保存(&F)"));
  PdfSave3DM = item(PdfSaveM, "PdfSave3DM", QStringLiteral("３Ｄ印刷のページ(&3)"));
  PdfSaveColorM = item(PdfSaveM, "PdfSaveColorM", QStringLiteral("カラー印刷のページ(&C)"));
  PdfSaveBothM = item(PdfSaveM, "PdfSaveBothM", QStringLiteral("両方（-3d.pdf と -color.pdf）(&B)"));
  SgfSaveM = item(SaveM, "SgfSaveM", QStringLiteral("ＳＧＦファイルで保存(&G)"), [this] { SgfSaveMClick(); });
  SaveM->menuAction()->setEnabled(false);

  PrintM = submenu(bar, "PrintM", QStringLiteral("印刷(&P)"));
  Print3DM = item(PrintM, "Print3DM", QStringLiteral("３Ｄ印刷(&3)"));
  ColorPrintM = item(PrintM, "C1", QStringLiteral("カラー印刷(&C)"));
  RegistrationM = item(PrintM, "RegistrationM", QStringLiteral("位置合わせ(&A)"));
  PrintM->menuAction()->setEnabled(false);

  ColorSetteiM = item(bar, "ColorSetteiM", QStringLiteral("オプション(&E)"));
  HelpM = item(bar, "H1", QStringLiteral("ヘルプ(&H)"));
  QuitM = item(bar, "E1", QStringLiteral("終了(&Q)"), [this] { close(); });

  // The usual keys; the palettes and the braille window take them too.
  const std::pair<QAction*, QKeySequence::StandardKey> keys[] = {
      {OpenM, QKeySequence::Open},     {UwaSaveM, QKeySequence::Save},      {NameSaveM, QKeySequence::SaveAs},
      {Print3DM, QKeySequence::Print}, {HelpM, QKeySequence::HelpContents}, {QuitM, QKeySequence::Quit}};
  for (const auto& [action, key] : keys) action->setShortcut(key);

  // Windows that do not exist keep their items disabled.
  for (QAction* a :
       {PdfSave3DM, PdfSaveColorM, PdfSaveBothM, Print3DM, ColorPrintM, RegistrationM, ColorSetteiM, HelpM})
    a->setEnabled(false);
}

QList<QAction*> MainWindow::ShortcutActions() const {
  QList<QAction*> actions;
  for (QAction* a : findChildren<QAction*>())
    if (!a->shortcut().isEmpty()) actions << a;
  return actions;
}

void MainWindow::AttachForms(FormSet forms) {
  forms_ = std::move(forms);
  forms_.LinkMenu(*this);
}

int MainWindow::DisplayChoice() const { return HyoujiCB->currentIndex(); }

void MainWindow::ChooseDisplay(int index) { HyoujiCB->setCurrentIndex(index); }

void MainWindow::DrawDiagram(SheetTarget target) {
  ApplyGeometry(d_);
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
  PictureView->update();
}

bool MainWindow::BrailleCursorShown() const {
  return session_.EditMode == kModeBraille && session_.WritePositionActive;
}

void MainWindow::RefreshSheet(const QRect& area) { PictureView->update(area); }

void MainWindow::NewDiagram(int kind) {
  // Unlike older versions, a cancelled or failed save keeps the diagram.
  if (!ConfirmDiscard()) return;
  d_.BoardKind = kind;
  ClearContent(d_);
  d_.TopMargin = DefaultTopMargin(kind);
  ApplyGeometry(d_);
  TopE->setEnabled(!HasFixedTopMargin(kind));
  TopE->setValue(d_.TopMargin);
  d_.TopMargin = TopE->value();
  DrawDiagram();
  if (!KuroRB->isChecked()) KuroRB->setChecked(true);
  session_.EditMode = kBlack;
  EnableDocumentMenus();
  session_.FileName = QFile::encodeName(DefaultFileName()).toStdString();
  ownFile_.reset();
  ShowFileName();
  ShowSheetWhole();
}

void MainWindow::ShowSheetWhole() {
  FitSheetOnScreen(QSize(d_.SheetWidth, d_.SheetHeight));
  StartEditing();
}

void MainWindow::EnableDocumentMenus() {
  SaveM->menuAction()->setEnabled(true);
  PrintM->menuAction()->setEnabled(true);
  documentMenusEnabled_ = true;
}

void MainWindow::ShowFileName() { FileNameE->setText(QFile::decodeName(QByteArray::fromStdString(session_.FileName))); }

void MainWindow::ClearModeButton(ModeChoice which) {
  QRadioButton* button = which == ModeChoice::Numbered ? NumRB : TenjiRB;
  const QSignalBlocker block(button);
  modeGroup_->setExclusive(false);
  button->setChecked(false);
  modeGroup_->setExclusive(true);
}

void MainWindow::ModeButtonsClick() {
  if (KuroRB->isChecked()) {
    session_.EditMode = kBlack;
    forms_.ShowPalettes(false, false);
  } else if (SiroRB->isChecked()) {
    session_.EditMode = kWhite;
    forms_.ShowPalettes(false, false);
  } else if (HosiRB->isChecked()) {
    session_.EditMode = kStar;
    forms_.ShowPalettes(false, false);
  } else if (NumRB->isChecked()) {
    session_.EditMode = kNumberedFirst;
    forms_.ShowPalettes(true, false);
  }
}

void MainWindow::TenjiRBClick() {
  session_.EditMode = kModeBraille;
  forms_.ShowPalettes(false, false);
  session_.WritePositionActive = true;
  session_.WriteX = -100;
  session_.WriteY = -100;
}

void MainWindow::AnswerRBClick() {
  session_.EditMode = kBlack;
  forms_.ShowPalettes(false, true);
}

void MainWindow::HyoujiCBChange(int index) {
  forms_.MirrorDisplay(index);
  DrawDiagram();
}

void MainWindow::TopEChange(int value) {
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
  PictureView->update(old);
  PictureView->update(QRect(sx - 6, sy - 8, 12, 20));
  PictureView->update(QRect(session_.WriteX - 1, session_.WriteY + 26, 14, 3));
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
