// The printer information at the foot of both print dialogs: name, paper,
// orientation and resolution of the one process-wide printer, and 設定変更
// for Qt's printer dialog. Both dialogs start their jobs through it too.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kelmo {

class Canvas;
class Dialogs;
class PrinterHolder;

class PrinterBlock : public QWidget {
  Q_OBJECT
 public:
  PrinterBlock(PrinterHolder& printer, Dialogs& dialogs, QWidget* parent);

  // Reads the printer and shows name, paper, orientation and PrinterDpi.
  void FillPrinterInfo();
  // The printer's horizontal resolution as last shown; jobs use it for both
  // axes.
  int PrinterDpi();
  // The whole paper in printer pixels at PrinterDpi, as a job draws on it.
  QSize PagePixels();
  // The whole paper in millimetres, turned as the printer turns it.
  QSizeF PaperMillimetres() const;

  // 設定変更: Qt's printer dialog, for choosing the printer and its
  // properties; on OK the fields are read again, on Cancel nothing changes.
  void ChangePrinterSetup();

  // The dialog's 部数: the printer dialog opens with it as its copy count,
  // and a count set there comes back into it. The device's own count stays
  // 1 whatever is set, since each job prints its copies as pages itself.
  void TakeCopiesInto(QSpinBox* copies) { copies_ = copies; }

  // Where the diagram's file name comes from (the editor's session); jobs
  // are titled after it and their kind, "problem1.kel — ３Ｄ印刷".
  void NameJobsAfter(std::function<std::string()> diagramFile) { diagramFile_ = std::move(diagramFile); }
  QString JobTitle(const QString& kind) const;
  // The diagram's file (its bytes), empty for one never saved.
  std::string DiagramFile() const { return diagramFile_ ? diagramFile_() : std::string(); }

  // 印刷開始 of either dialog: copies pages drawn by drawPage for a printer of
  // PrinterDpi, on the whole paper (its corner is the origin, as on kelmo's
  // pages), as one document titled title. Without an installed printer or a
  // PDF file to print to, it says so and offers the printer dialog (whose
  // PDF route works without one); a count chosen there is the one printed.
  // True only when every page went out; a failure is reported here.
  bool PrintJob(int copies, const QString& title, const std::function<void(Canvas&)>& drawPage);

 private:
  QLineEdit* printerNameBox_ = nullptr;
  QLineEdit* paperBox_ = nullptr;
  QLineEdit* orientationBox_ = nullptr;
  QLineEdit* resolutionBox_ = nullptr;
  QPushButton* setupButton_ = nullptr;

  // The printer dialog with the copy count carried over to 部数.
  bool SetUpPrinter();

  PrinterHolder& printer_;
  Dialogs& dialogs_;
  QSpinBox* copies_ = nullptr;
  std::function<std::string()> diagramFile_;
  int printerDpi_ = 0;
};

// A label of the dialogs at a fixed place; with a buddy, the label is what a
// screen reader calls that control.
QLabel* AddLabel(QWidget* parent, const QString& text, const QRect& at,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, QWidget* buddy = nullptr);

// A box with up-down arrows: the spin box carries spinName, its edit
// field editName (BusuUD and BusuE for 部数).
QSpinBox* AddSpinBox(QWidget* parent, const char* spinName, const char* editName, int minimum,
                    int maximum, const QRect& at);

// 部数, 用紙 and 印刷開始: the row both dialogs start a job from, at height y;
// 印刷開始 runs print.
struct JobRow {
  QSpinBox* copiesSpin = nullptr;
  QLineEdit* copiesEdit = nullptr;
  QLineEdit* paperSizeBox = nullptr;
  QPushButton* printButton = nullptr;
};
JobRow AddJobRow(QWidget* dialog, int y, int printButtonX, std::function<void()> print);

// The message texts of a job that cannot go out.
QString NoPrinterMessage();
QString PrintFailedMessage();

}  // namespace kelmo
