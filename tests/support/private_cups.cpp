#include "support/private_cups.h"

#include <cups/cups.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <csignal>

namespace kelmo {

namespace {

constexpr const char* kCupsPdfPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
constexpr const char* kCupsPdfBackend = "/usr/lib/cups/backend/cups-pdf";
constexpr const char* kSystemConfigFolder = "/etc/cups";

bool Write(const QString& path, const QString& text) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) == text.toUtf8().size() && f.flush();
}

// CUPS_SERVER for this process and what it starts; libcups forgets the
// server (and its connection) it had, so the next call reads the variable.
void PointCupsAt(const std::optional<QByteArray>& server) {
  if (server)
    qputenv("CUPS_SERVER", *server);
  else
    qunsetenv("CUPS_SERVER");
  cupsSetServer(nullptr);
}

std::optional<QByteArray> CurrentServer() {
  if (!qEnvironmentVariableIsSet("CUPS_SERVER")) return std::nullopt;
  return qgetenv("CUPS_SERVER");
}

// Runs a CUPS tool against the private server; its output, or nothing when it failed.
std::optional<QString> RunTool(const QString& socket, const QString& program, const QStringList& args,
                               QString* error = nullptr) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("CUPS_SERVER"), socket);
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));  // its words read below
  p.setProcessEnvironment(env);
  p.start(program, args);
  const bool ran = p.waitForStarted(10000) && p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit &&
                   p.exitCode() == 0;
  if (!ran) {
    if (error) *error = program + QStringLiteral(": ") + QString::fromLocal8Bit(p.readAllStandardError());
    return std::nullopt;
  }
  return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The scheduler's two files: everything it keeps in the folder, listening on
// its socket alone, no browsing, anyone on the socket allowed to print and
// administer. The page log names each finished job with its copies and title.
QString FilesConfiguration(const QString& root) {
  return QStringLiteral(
             "ServerRoot %1/server\nRequestRoot %1/spool\nCacheDir %1/cache\n"
             "StateDir %1/state\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
             "PageLog %1/log/page_log\nSystemGroup root\nFileDevice No\n")
      .arg(root);
}

QString SchedulerConfiguration(const QString& socket) {
  return QStringLiteral(
             "Listen %1\nBrowsing No\nBrowseLocalProtocols none\nWebInterface No\nLogLevel info\n"
             "DefaultAuthType None\nPreserveJobHistory Yes\nPreserveJobFiles No\n"
             "PageLogFormat %j|%{copies}|%{job-name}\n"
             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
      .arg(socket);
}

// cups-pdf's configuration for the queue: its files, spool and log in the
// folder, each file named TITLE-job_ID.pdf so a job finds its own.
QString CupsPdfConfiguration(const QString& root) {
  return QStringLiteral(
             "Out %1/pdf\nAnonDirName %1/pdf\nSpool %1/cups-pdf-spool\nLog %1/log\nGrp root\n"
             "Label 1\nDecodeHexStrings 1\n")
      .arg(root);
}

}  // namespace

std::unique_ptr<PrivateCups> PrivateCups::Start(QString* why) {
  std::unique_ptr<PrivateCups> cups(new PrivateCups());
  if (!cups->Launch(why)) return nullptr;
  return cups;
}

bool PrivateCups::Launch(QString* why) {
  const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"),
                                                                                  QStringLiteral("/sbin")});
  if (cupsd.isEmpty()) {
    *why = QStringLiteral("cupsd is not installed (Debian: cups)");
    return false;
  }
  if (!QFileInfo::exists(QString::fromLatin1(kCupsPdfBackend)) || !QFileInfo::exists(QString::fromLatin1(kCupsPdfPpd))) {
    *why = QStringLiteral("cups-pdf is not installed (Debian: printer-driver-cups-pdf)");
    return false;
  }
  if (::geteuid() != 0) {
    *why = QStringLiteral("cups-pdf's backend runs only under a scheduler started as root");
    return false;
  }
  if (!dir_.isValid()) {
    *why = QStringLiteral("no temporary folder");
    return false;
  }
  const QString root = dir_.path();
  // The scheduler's filters run as its own user, which must reach the spool.
  QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                  QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  // The scheduler gives its spool the owner and mode its filters need, and
  // makes the temporary folder in it (a TempDir of our own it would leave
  // unreadable to them), the cache and the state folder itself.
  for (const char* sub : {"server", "spool", "log", "pdf", "cups-pdf-spool", "etc-cups"})
    QDir(root).mkpath(QString::fromLatin1(sub));
  socket_ = root + QStringLiteral("/cups.sock");
  const QString files = root + QStringLiteral("/server/cups-files.conf");
  const QString scheduler = root + QStringLiteral("/server/cupsd.conf");
  // The queue's own name for cups-pdf's configuration: unique, in case it has
  // to stand in /etc/cups beside other tests' and the machine's.
  const QString configName = QStringLiteral("kelmo-") + QFileInfo(root).fileName().section(QLatin1Char('-'), -1);
  const QString configFile = QStringLiteral("cups-pdf-%1.conf").arg(configName);
  if (!Write(files, FilesConfiguration(root)) || !Write(scheduler, SchedulerConfiguration(socket_)) ||
      !Write(root + QStringLiteral("/etc-cups/") + configFile, CupsPdfConfiguration(root))) {
    *why = QStringLiteral("the server's configuration could not be written");
    return false;
  }

  // A namespace where the private folder is /etc/cups, if one can be made.
  const QStringList mountFolder{QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                                QStringLiteral("sh"), QStringLiteral("-c"),
                                QStringLiteral("mount --bind \"$0\" %1 && exec \"$@\"").arg(QLatin1String(kSystemConfigFolder)),
                                root + QStringLiteral("/etc-cups")};
  const bool namespaced = QProcess::execute(QStringLiteral("unshare"), mountFolder + QStringList{QStringLiteral("true")}) == 0;
  if (!namespaced) {
    systemConfig_ = QStringLiteral("%1/%2").arg(QLatin1String(kSystemConfigFolder), configFile);
    if (!QFile::copy(root + QStringLiteral("/etc-cups/") + configFile, systemConfig_)) {
      systemConfig_.clear();
      *why = QStringLiteral("no mount namespace for cups-pdf's configuration, and %1 is not writable")
                 .arg(QLatin1String(kSystemConfigFolder));
      return false;
    }
  }

  const QStringList daemon{cupsd, QStringLiteral("-f"), QStringLiteral("-c"), scheduler, QStringLiteral("-s"), files};
  // The scheduler ends with the test, however the test ends.
  cupsd_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
  cupsd_.setProcessChannelMode(QProcess::MergedChannels);
  if (namespaced)
    cupsd_.start(QStringLiteral("unshare"), mountFolder + daemon);
  else
    cupsd_.start(daemon[0], daemon.mid(1));
  if (!cupsd_.waitForStarted(10000)) {
    *why = QStringLiteral("cupsd did not start: ") + cupsd_.errorString();
    return false;
  }
  const QDeadlineTimer deadline(15000);
  // lpstat -r succeeds either way; its words say whether the scheduler answered.
  while (RunTool(socket_, QStringLiteral("lpstat"), {QStringLiteral("-r")}).value_or(QString()) !=
         QStringLiteral("scheduler is running\n")) {
    if (cupsd_.state() != QProcess::Running || deadline.hasExpired()) {
      *why = QStringLiteral("cupsd did not answer: ") + QString::fromLocal8Bit(cupsd_.readAll()) + ErrorLog().right(2000);
      return false;
    }
    QThread::msleep(20);
  }
  QString error;
  if (!RunTool(socket_, QStringLiteral("lpadmin"),
               {QStringLiteral("-p"), QueueName(), QStringLiteral("-v"), QStringLiteral("cups-pdf:/") + configName,
                QStringLiteral("-P"), QString::fromLatin1(kCupsPdfPpd), QStringLiteral("-E")},
               &error) ||
      !RunTool(socket_, QStringLiteral("lpadmin"), {QStringLiteral("-d"), QueueName()}, &error)) {
    *why = QStringLiteral("the cups-pdf queue could not be added: ") + error;
    return false;
  }
  previousServer_ = CurrentServer();
  PointCupsAt(socket_.toLocal8Bit());
  serving_ = true;
  return true;
}

PrivateCups::~PrivateCups() {
  if (serving_) PointCupsAt(previousServer_);
  if (cupsd_.state() != QProcess::NotRunning) {
    cupsd_.terminate();
    if (!cupsd_.waitForFinished(10000)) {
      cupsd_.kill();
      cupsd_.waitForFinished(5000);
    }
  }
  if (!systemConfig_.isEmpty()) QFile::remove(systemConfig_);
}

QList<PrivateCups::Job> PrivateCups::WaitForJobs(int count) {
  QList<Job> jobs;
  const QDeadlineTimer deadline(60000);
  while (true) {
    jobs.clear();
    QFile log(dir_.filePath(QStringLiteral("log/page_log")));
    if (log.open(QIODevice::ReadOnly)) {
      // "ID|COPIES|TITLE" when a job is done (and for each page a filter
      // reports: the job's last line stands).
      for (const QString& line : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('|'));
        if (fields.size() < 3) continue;
        Job job;
        job.id = fields[0].toInt();
        // Without a copies attribute the job is of one copy, IPP's default.
        job.copies = fields[1] == QStringLiteral("-") ? 1 : fields[1].toInt();
        job.title = fields.mid(2).join(QLatin1Char('|'));
        const QStringList pdfs = QDir(dir_.filePath(QStringLiteral("pdf")))
                                     .entryList({QStringLiteral("*-job_%1.pdf").arg(job.id)}, QDir::Files);
        if (!pdfs.isEmpty()) job.pdf = dir_.filePath(QStringLiteral("pdf/") + pdfs.first());
        if (!jobs.isEmpty() && jobs.last().id == job.id) jobs.removeLast();
        jobs << job;
      }
    }
    if (jobs.size() >= count || deadline.hasExpired()) return jobs;
    QThread::msleep(50);
  }
}

QString PrivateCups::Lpstat(const QStringList& args) const {
  return RunTool(socket_, QStringLiteral("lpstat"), args).value_or(QString());
}

QStringList PrivateCups::DriverTexts() const {
  QFile ppd(dir_.filePath(QStringLiteral("server/ppd/%1.ppd").arg(QueueName())));
  if (!ppd.open(QIODevice::ReadOnly)) return {};
  // *NickName: "TEXT", *OpenGroup: NAME/TEXT, *OpenUI *NAME/TEXT: KIND
  static const QRegularExpression text(QStringLiteral(
      R"re(^\*(?:(?:Nick|Model|ShortNick)Name:\s*"([^"]*)"|OpenGroup:\s*[^/\n]*/([^\n]*)|(?:JCL)?OpenUI\s+\*[^/:]*/([^:]*):))re"),
      QRegularExpression::MultilineOption);
  QStringList texts;
  for (auto m = text.globalMatch(QString::fromUtf8(ppd.readAll())); m.hasNext();) {
    const QRegularExpressionMatch found = m.next();
    for (int k = 1; k <= 3; ++k)
      if (!found.captured(k).trimmed().isEmpty()) texts << found.captured(k).trimmed();
  }
  return texts;
}

QString PrivateCups::ErrorLog() const {
  QFile log(dir_.filePath(QStringLiteral("log/error_log")));
  return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

NoPrintServer::NoPrintServer() : previousServer_(CurrentServer()) {
  PointCupsAt(QFile::encodeName(dir_.filePath(QStringLiteral("no-server.sock"))));
}

NoPrintServer::~NoPrintServer() { PointCupsAt(previousServer_); }

std::unique_ptr<PrivateCups> StartPrintSetUp(PrintSetUp setUp, QString* why) {
  if (setUp == PrintSetUp::NoPrinter) return nullptr;
  return PrivateCups::Start(why);
}

std::string PrintSetUpName(PrintSetUp setUp) {
  return setUp == PrintSetUp::NoPrinter ? "NoPrinter" : "CupsPdfQueue";
}

}  // namespace kelmo
