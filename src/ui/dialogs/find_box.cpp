#include "find_box.h"

#include <cmath>

#include <QAction>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include "ui/base/tool_window.h"

namespace orbilog {
namespace {

// The width at which field shows text whole: the text, and what the style
// takes of the field besides (its frame, the text's margins, and the two
// pixels either side that the field keeps).
int WidthShowing(const QLineEdit& field, const QString& text) {
  QStyleOptionFrame option;
  option.initFrom(&field);
  option.rect = QRect(0, 0, 1000, field.sizeHint().height());
  option.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
  const QRect contents =
      field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
  const QMargins margins = field.textMargins();
  const int besides = option.rect.width() - contents.width() + margins.left() + margins.right() + 4;
  // The text is laid out in fractions of a pixel; a part of one counts.
  return static_cast<int>(std::ceil(QFontMetricsF(field.font()).horizontalAdvance(text))) + besides;
}

}  // namespace

FindBox::FindBox(QWidget* window, Finder find) : QWidget(window, Qt::Tool), find_(std::move(find)) {
  setWindowTitle(tr("Find"));
  field_ = new QLineEdit(this);
  field_->setPlaceholderText(tr("Name, transponder or position (19.2E)"));
  field_->setAccessibleName(tr("Text to find"));
  field_->setMinimumWidth(WidthShowing(*field_, field_->placeholderText()));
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
