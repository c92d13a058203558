// What a second program reads in a PDF: poppler's pdftotext and pdfinfo,
// so that a sheet is checked as its reader's tools see it and not as the
// program that drew it thinks it did.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace orbilog::testing {

inline bool HavePdfTools() {
  return !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
         !QStandardPaths::findExecutable("pdfinfo").isEmpty();
}

inline QString RunTool(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  if (!process.waitForFinished(60000) || process.exitCode() != 0)
    return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text laid out as on the page, a line a table row, each run of
// blanks made one space.
inline QStringList PdfLines(const QString& path) {
  QStringList lines;
  for (QString line : RunTool("pdftotext", {"-layout", path, "-"}).split('\n')) {
    line = line.simplified();
    if (!line.isEmpty())
      lines << line;
  }
  return lines;
}

// A field of pdfinfo, such as "Pages" or "Page size".
inline QString PdfInfo(const QString& path, const QString& field) {
  const QString info = RunTool("pdfinfo", {path});
  const QRegularExpression pattern("^" + QRegularExpression::escape(field) + ":\\s*(.*)$",
                                   QRegularExpression::MultilineOption);
  return pattern.match(info).captured(1).trimmed();
}

}  // namespace orbilog::testing
