#include "support/pdf_files.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <optional>

namespace kelmo {

namespace {

// Runs a program to its end: its standard output, nothing when it could not
// run or failed.
std::optional<QByteArray> Run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForStarted(10000) || !p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit ||
      p.exitCode() != 0)
    return std::nullopt;
  return p.readAllStandardOutput();
}

}  // namespace

int PdfPageCount(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  return static_cast<int>(
      QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

QString PdfTitle(const QString& path) {
  const QString info = QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {path}).value_or(QByteArray()));
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("^Title:\\s*(.*)$"), QRegularExpression::MultilineOption).match(info);
  return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

}  // namespace kelmo
