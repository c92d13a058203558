/*
 * Builds the dialog in which the user picks satellites from an import, showing one of two trees at
 * a time. fill() makes the rows from the tree that the merge box selects, and toggling that box
 * runs it again. The filter only hides rows, so row i stays satellite i of the tree shown, and
 * checked() relies on this. The answer is a pair: the flags from checked() make sense only with
 * merged(), which tells the tree they count through.
 */
#include "satellite_chooser.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "data/number_conversion.h"
#include "pictures/byte_text.h"
#include "rules/position.h"
#include "sky/band_chart.h"

namespace orbilog {
namespace {

// Without orbilog:: the name would find this function itself, which takes a record and not a
// longitude.
QString PositionText(const TSatRecord& sat) {
  return SystemText(orbilog::PositionText(sat.Longitude, IsWest(sat.West)));
}

}  // namespace

// found_ copies the two detail texts but only refers to the two trees, so the caller's trees must
// outlive the dialog.
SatelliteChooser::SatelliteChooser(const ImportFound& found, QWidget* parent)
    : QDialog(parent), found_(found) {
  setWindowTitle(tr("Import Satellites"));
  filter_ = new QLineEdit(this);
  filter_->setPlaceholderText(tr("Filter by name or position"));
  filter_->setAccessibleName(tr("Filter"));
  auto* all = new QPushButton(tr("Select All"), this);
  auto* none = new QPushButton(tr("Select None"), this);
  auto* top = new QHBoxLayout;
  top->addWidget(filter_, 1);
  top->addWidget(all);
  top->addWidget(none);
  merge_ = new QCheckBox(tr("One satellite per position and band"), this);
  // Checked before toggled is connected, so this does not run fill() while the list is still
  // missing.
  merge_->setChecked(true);

  list_ = new QTreeWidget(this);
  list_->setRootIsDecorated(false);
  list_->setAccessibleName(tr("Satellites found"));
  list_->setHeaderLabels({tr("Position"), tr("Name"), tr("Band"), tr("Transponders")});
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

  details_ = new QPlainTextEdit(this);
  details_->setReadOnly(true);
  details_->setAccessibleName(tr("Details"));
  details_->hide();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // A button of this role neither accepts nor rejects, so the dialog stays open when it is
  // pressed.
  more_ = buttons->addButton(tr("Details"), QDialogButtonBox::ActionRole);
  more_->setCheckable(true);

  auto* column = new QVBoxLayout(this);
  column->addLayout(top);
  column->addWidget(merge_);
  column->addWidget(list_, 1);
  column->addWidget(details_);
  column->addWidget(buttons);
  connect(filter_, &QLineEdit::textChanged, this, &SatelliteChooser::setFilter);
  connect(all, &QPushButton::clicked, this, [this] { checkAll(true); });
  connect(none, &QPushButton::clicked, this, [this] { checkAll(false); });
  connect(merge_, &QCheckBox::toggled, this, [this] { fill(); });
  connect(more_, &QPushButton::toggled, details_, &QWidget::setVisible);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The first filling must come after the list, the details, their button and the filter exist, as
  // fill() uses them all.
  fill();
  resize(520, 420);
}

// The rows of the list chosen, none checked, the filter kept.
void SatelliteChooser::fill() {
  const bool merged = merge_->isChecked();
  // The check marks go with the rows, so changing between the two lists drops what was picked.
  list_->clear();
  for (const auto& sat : merged ? found_.Merged : found_.Separate) {
    // Given list_ as parent, the row appends itself and belongs to the list, which keeps the rows
    // in the tree's order.
    auto* row =
        new QTreeWidgetItem(list_, {PositionText(sat->Record), BytesToText(sat->text()),
                                    BandName(BandOf(*sat)), QString::number(sat->Children.size())});
    // The check box appears only once a row has a check state, so it is set even though it is
    // unchecked.
    row->setCheckState(0, Qt::Unchecked);
  }
  const QString& details = merged ? found_.MergedDetails : found_.SeparateDetails;
  details_->setPlainText(details);
  more_->setEnabled(!details.isEmpty());
  // New rows start visible, so the filter already typed has to be applied to them.
  setFilter(filter_->text());
}

bool SatelliteChooser::merged() const {
  return merge_->isChecked();
}

// A changed value refills the list through the box's signal; the same value again leaves rows and
// checks alone.
void SatelliteChooser::setMerged(bool on) {
  merge_->setChecked(on);
}

// Hidden rows count too. With three rows, the first and third checked and only the second shown,
// the result is true, false, true.
std::vector<bool> SatelliteChooser::checked() const {
  std::vector<bool> on;
  for (int i = 0; i < list_->topLevelItemCount(); ++i)
    on.push_back(list_->topLevelItem(i)->checkState(0) == Qt::Checked);
  return on;
}

void SatelliteChooser::setFilter(const QString& text) {
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* row = list_->topLevelItem(i);
    bool shown = text.isEmpty() || row->text(0).contains(text, Qt::CaseInsensitive) ||
                 row->text(1).contains(text, Qt::CaseInsensitive);
    row->setHidden(!shown);
  }
}

// All or none of the rows the filter shows.
void SatelliteChooser::checkAll(bool on) {
  // Hidden rows keep their check, so a choice can be gathered over several filters in turn.
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* row = list_->topLevelItem(i);
    if (!row->isHidden())
      row->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
  }
}

}  // namespace orbilog
