#include "picture_view.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace orbilog {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
  const std::optional<std::size_t> now = itemAt(event->position());
  if (now != hovered_) {
    hovered_ = now;
    update();
  }
}

void PictureView::leaveEvent(QEvent*) {
  if (hovered_) {
    hovered_.reset();
    update();
  }
}

void PictureView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton)
    return;
  if (const std::optional<std::size_t> item = itemAt(event->position()))
    choose(*item);
}

bool PictureView::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip)
    return QWidget::event(event);
  auto* help = static_cast<QHelpEvent*>(event);
  if (const std::optional<std::size_t> item = itemAt(help->pos()))
    QToolTip::showText(help->globalPos(), captionOf(*item), this);
  else
    QToolTip::hideText();
  return true;
}

}  // namespace orbilog
