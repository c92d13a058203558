// The form on a screen too small for it at the scale in force: it keeps its
// size and layout, inside a scroll area that the screen holds.
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>

#include "form_fit.h"
#include "mainStart.h"
#include "ui/base/tool_window.h"

namespace orbilog {

void TForm1::showEvent(QShowEvent* event) {
  if (!event->spontaneous())
    fitScreen();
  QWidget::showEvent(event);
}

void TForm1::fitScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr || form_ != this)
    return;
  const FormFit fit =
      FitForm(size(), RoomOnScreen(*screen), style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  if (!fit.Scrolls)
    return;
  auto* form = new QWidget;
  form->setFixedSize(size());
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->isWindow())
      continue;
    const bool hidden = control->isHidden();
    control->setParent(form);
    control->setHidden(hidden);
  }
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("formScroll");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(form);
  setFixedSize(fit.Window);
  scroll->setGeometry(rect());
  scroll->show();
  form_ = form;
}

}  // namespace orbilog
