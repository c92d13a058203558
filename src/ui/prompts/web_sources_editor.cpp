/*
 * Lets the user edit the download addresses as plain text and returns that text as it stands.
 * Nothing here checks or splits the lines, so that is left to whoever reads the result.
 */
#include "web_sources_editor.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orbilog {

WebSourcesEditor::WebSourcesEditor(const QString& text, const QString& defaults, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(tr("Download Addresses"));
  auto* about = new QLabel(
      tr("The satellites.xml files and scan tables to download, one a line: a name and its "
         "address, or the address alone. Lines that begin with # are passed over."),
      this);
  about->setWordWrap(true);
  lines_ = new QPlainTextEdit(text, this);
  // Addresses are read best where every character has its own width.
  lines_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // One line on screen is then one source, and a long address scrolls sideways instead of looking
  // like two.
  lines_->setLineWrapMode(QPlainTextEdit::NoWrap);
  lines_->setAccessibleName(tr("Addresses"));
  lines_->setAccessibleDescription(about->text());
  about->setBuddy(lines_);
  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, this);
  // Restore Defaults emits neither accepted nor rejected, so it needs its own connection and
  // leaves the dialog open; Cancel can still drop the defaults put in. They are captured by value
  // because the parameter may be gone by the time of the click.
  connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
          [this, defaults] { lines_->setPlainText(defaults); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* column = new QVBoxLayout(this);
  column->addWidget(about);
  column->addWidget(lines_);
  column->addWidget(buttons);
  resize(820, 260);
}

QString WebSourcesEditor::text() const {
  return lines_->toPlainText();
}

}  // namespace orbilog
