/*
 * Turns pointer, keyboard and focus events into hovering over, moving through and choosing items
 * that a derived view supplies. Items go by the view's own numbers, while itemsInOrder settles how
 * the keys step and which child index a screen reader is told. The keyboard's item is kept as a
 * number and checked against that order when it is asked for, so it may vanish between two events.
 * The hovered item is not checked in this way: a view whose items change has to call forgetHover.
 */
#include "picture_view.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolTip>
#include <algorithm>

#include "picture_accessible.h"

namespace orbilog {
namespace {

// An item's number is not its place: with the order 7, 2, 5, item 5 has place 2 and item 3 has
// none.
std::optional<std::size_t> PlaceIn(const std::vector<std::size_t>& order, std::size_t item) {
  const auto found = std::find(order.begin(), order.end(), item);
  if (found == order.end())
    return std::nullopt;
  return static_cast<std::size_t>(found - order.begin());
}

// A long orbit scrolls: the item the keyboard moves to is brought into view.
void BringIntoView(QWidget* view, const QRectF& box) {
  for (QWidget* w = view->parentWidget(); w != nullptr; w = w->parentWidget()) {
    if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
      // The box is in the view's coordinates and ensureVisible takes those of the scrolled widget,
      // so the view has to be that widget itself, not a child deeper inside it.
      const QPoint centre = box.center().toPoint();
      // The margins reach from the centre past the edges: a box of 100 by 20 asks for 58 and 18
      // pixels.
      scroll->ensureVisible(centre.x(), centre.y(), static_cast<int>(box.width() / 2) + 8,
                            static_cast<int>(box.height() / 2) + 8);
      return;
    }
  }
}

}  // namespace

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
  InstallPictureAccessibility();
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

// Forgets an item that has left the picture, so what it returns has a place in the order at that
// moment; tellFocus relies on this when it dereferences the place.
std::optional<std::size_t> PictureView::currentItem() {
  if (current_ && !PlaceIn(itemsInOrder(), *current_))
    current_.reset();
  return current_;
}

void PictureView::focusItem(std::size_t item) {
  const std::vector<std::size_t> order = itemsInOrder();
  const std::optional<std::size_t> place = PlaceIn(order, item);
  if (!place)
    return;
  // Set before tellFocus runs, which reads the item back through currentItem.
  current_ = item;
  BringIntoView(this, boxOf(item));
  update();
  tellFocus();
}

void PictureView::tellFocus() {
  const std::optional<std::size_t> item = currentItem();
  if (!item || !hasFocus())
    return;
  const std::optional<std::size_t> place = PlaceIn(itemsInOrder(), *item);
  QAccessibleEvent event(this, QAccessible::Focus);
  event.setChild(static_cast<int>(*place));
  QAccessible::updateAccessibility(&event);
}

void PictureView::step(int by, const std::vector<std::size_t>& order) {
  if (order.empty())
    return;
  const std::optional<std::size_t> now = currentItem() ? PlaceIn(order, *current_) : std::nullopt;
  const auto last = static_cast<std::ptrdiff_t>(order.size()) - 1;
  // With no current item the start lies just outside the list, so a step of 1 lands on the first
  // item and -1 on the last. Home and End step by the whole count and rely on the clamp: of 5
  // items, from place 3, Home gives 3 - 5 = -2, which becomes 0.
  const std::ptrdiff_t from = now ? static_cast<std::ptrdiff_t>(*now) : (by > 0 ? -1 : last + 1);
  focusItem(order[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(from + by, 0, last))]);
}

void PictureView::keyPressEvent(QKeyEvent* event) {
  const std::vector<std::size_t> order = itemsInOrder();
  const int many = static_cast<int>(order.size());
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      step(-1, order);
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      step(1, order);
      break;
    case Qt::Key_Home:
      step(-many, order);
      break;
    case Qt::Key_End:
      step(many, order);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (const std::optional<std::size_t> item = currentItem())
        choose(*item);
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

void PictureView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  const std::vector<std::size_t> order = itemsInOrder();
  if (order.empty())
    return;
  std::optional<std::size_t> item = currentItem();
  if (!item)
    item = selectedItem();
  // Focus returns to the keyboard's own item, failing that to the tree's selection if the picture
  // has it, and otherwise to the first in order.
  focusItem(item && PlaceIn(order, *item) ? *item : order.front());
  // Qt tells of the picture's own focus once this returns, which would
  // drown the item's: told again after it.
  QMetaObject::invokeMethod(this, &PictureView::tellFocus, Qt::QueuedConnection);
}

void PictureView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void PictureView::paintFocusMark(QPainter& painter, const QColor& colour) {
  if (!hasFocus())
    return;
  const std::optional<std::size_t> item = currentItem();
  if (!item)
    return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colour, 1, Qt::DashLine));
  painter.drawRect(boxOf(*item).adjusted(-3, -3, 3, 3));
  painter.restore();
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
  const std::optional<std::size_t> now = itemAt(event->position());
  // Move events come for nearly every pixel, so the picture is repainted only when the item under
  // the pointer changes.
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
  if (const std::optional<std::size_t> item = itemAt(event->position())) {
    // The keys go on from where the pointer chose.
    if (hasFocus())
      focusItem(*item);
    choose(*item);
  }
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
