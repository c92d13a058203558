#include "find_box.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "tool_window.h"

namespace orbilog {

FindBox::FindBox(QWidget* window, Finder find) : QWidget(window, Qt::Tool), find_(std::move(find)) {
  setWindowTitle(tr("Find"));
  field_ = new QLineEdit(this);
  field_->setPlaceholderText(tr("Name, transponder or position (19.2E)"));
  // The field is as wide as its hint, in any language; its size hint
  // holds 17 "x" besides the frame and margins.
  const QFontMetrics metrics = field_->fontMetrics();
  const int besides = field_->sizeHint().width() - 17 * metrics.horizontalAdvance('x');
  field_->setMinimumWidth(metrics.horizontalAdvance(field_->placeholderText()) + besides);
  auto* next = new QPushButton(tr("Find Next"), this);
  status_ = new QLabel(this);
  auto* row = new QHBoxLayout;
  row->addWidget(field_, 1);
  row->addWidget(next);
  AddCloseKeys(this, row);
  auto* column = new QVBoxLayout(this);
  column->addLayout(row);
  column->addWidget(status_);
  connect(field_, &QLineEdit::returnPressed, this, &FindBox::findNext);
  connect(next, &QPushButton::clicked, this, &FindBox::findNext);
  auto* again = new QAction(this);
  again->setShortcut(QKeySequence(Qt::Key_F3));
  connect(again, &QAction::triggered, this, &FindBox::findNext);
  auto* back = new QAction(this);
  back->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
  connect(back, &QAction::triggered, this, &FindBox::findPrevious);
  addAction(again);
  addAction(back);
  // F3 also works from the window, so the user can go on with the tree.
  window->addAction(again);
  window->addAction(back);
  resize(320, sizeHint().height());
}

void FindBox::findNext() {
  status_->setText(find_(field_->text(), true));
}

void FindBox::findPrevious() {
  status_->setText(find_(field_->text(), false));
}

}  // namespace orbilog
