// The editor of the addresses that "Download Current Data" and the command
// line's "--from current" take: the settings file's text, one source a
// line, with the defaults a button away.
#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

namespace orbilog {

class WebSourcesEditor : public QDialog {
  Q_OBJECT
 public:
  // text: what the editor starts with; defaults: what Restore Defaults
  // puts in its place.
  WebSourcesEditor(const QString& text, const QString& defaults, QWidget* parent);
  QString text() const;
  QPlainTextEdit* lines() const { return lines_; }

 private:
  QPlainTextEdit* lines_;
};

}  // namespace orbilog
