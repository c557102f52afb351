// A print server of the test's own: a cupsd with its configuration, spool
// and socket in a temporary folder, reached through CUPS_SERVER, beside any
// other test's and the machine's own. Its one queue is a real cups-pdf
// printer (the PPD Debian ships, DefaultResolution 300dpi) whose PDF files
// land in the same folder.
//
// cups-pdf reads its configuration from /etc/cups only. The scheduler runs in
// a mount namespace of its own where a private folder stands in for /etc/cups;
// where no namespace can be made, the queue's configuration is a file of its
// own name in /etc/cups, removed again at the end.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>

namespace kelmo {

class PrivateCups {
 public:
  // The server started with its queue (and CUPS_SERVER naming it for this
  // process and its children), or nothing with why set to what could not
  // start.
  static std::unique_ptr<PrivateCups> Start(QString* why);
  ~PrivateCups();

  // The cups-pdf queue, the server's default destination.
  static QString QueueName() { return QStringLiteral("kelmo-pdf"); }

  // A job as the server logged it when it was done with it.
  struct Job {
    int id = 0;
    int copies = 0;
    QString title;
    QString pdf;  // the file cups-pdf wrote for it
  };
  // The jobs done so far, after waiting up to a minute for count of them.
  QList<Job> WaitForJobs(int count);

  // What lpstat says, with the server as its CUPS_SERVER.
  QString Lpstat(const QStringList& args) const;
  // What the queue's PPD calls its printer, option groups and options: the
  // driver's words (cups-pdf ships them in English), not Qt's.
  QStringList DriverTexts() const;
  // The scheduler's error log, for a test's failure message.
  QString ErrorLog() const;

 private:
  PrivateCups() = default;
  bool Launch(QString* why);

  QTemporaryDir dir_;
  QProcess cupsd_;
  QString socket_;
  QString systemConfig_;  // the configuration put in /etc/cups, when no namespace could be made
  bool serving_ = false;  // CUPS_SERVER names this server, instead of:
  std::optional<QByteArray> previousServer_;
};

// CUPS_SERVER pointing at a socket where nothing listens: no printer at all,
// whatever print server the machine runs. For the length of a scope.
class NoPrintServer {
 public:
  NoPrintServer();
  ~NoPrintServer();

 private:
  QTemporaryDir dir_;
  std::optional<QByteArray> previousServer_;
};

// The two print set-ups a printing test runs on: no printer at all (what
// every test program sees by default), and the cups-pdf queue of a private
// scheduler, started by StartPrintSetUp (nothing for NoPrinter; nothing and
// why set when the queue cannot start).
enum class PrintSetUp { NoPrinter, CupsPdfQueue };
std::unique_ptr<PrivateCups> StartPrintSetUp(PrintSetUp setUp, QString* why);
// The set-up's name in a test's name.
std::string PrintSetUpName(PrintSetUp setUp);

// A fixture run once per print set-up: the queue started before each test,
// which skips, saying why, where the queue cannot start.
template <class Fixture>
class OnEachPrintSetUp : public Fixture, public ::testing::WithParamInterface<PrintSetUp> {
 protected:
  void SetUp() override {
    QString why;
    cups = StartPrintSetUp(this->GetParam(), &why);
    if (this->GetParam() != PrintSetUp::NoPrinter && !cups) GTEST_SKIP() << why.toStdString();
  }
  std::unique_ptr<PrivateCups> cups;
};

}  // namespace kelmo
