/*
 * Presents a picture view to assistive technology as a list with one child per item. A child
 * stores only its place in the reading order and asks the view for the item there at each query,
 * so its answers follow the list as it changes. Children are made on demand, registered with Qt
 * and released together with the picture. Actions go back to the view, which chooses or focuses
 * the item.
 */
#include "picture_accessible.h"

#include "picture_view.h"

namespace orbilog {
namespace {

// One factory serves every class derived from PictureView. A null result tells Qt that this
// factory does not handle the object, and the search goes on.
QAccessibleInterface* PictureFactory(const QString&, QObject* object) {
  if (auto* view = qobject_cast<PictureView*>(object))
    return new PictureAccessible(view);
  return nullptr;
}

}  // namespace

void InstallPictureAccessibility() {
  // The initialiser of a local static runs once, so later calls add no second factory.
  static const bool installed = [] {
    QAccessible::installFactory(PictureFactory);
    return true;
  }();
  (void)installed;
}

PictureAccessible::PictureAccessible(PictureView* view)
    : QAccessibleWidget(view, QAccessible::List) {}

// The children point back to this object, so they must be gone before it is. They are registered
// by id and are deleted the same way.
PictureAccessible::~PictureAccessible() {
  for (QAccessible::Id id : children_)
    QAccessible::deleteAccessibleInterface(id);
}

PictureView* PictureAccessible::view() const {
  // The cast holds because the constructor accepts nothing but a PictureView.
  return static_cast<PictureView*>(widget());
}

// Turns a place in the reading order into a row: with the order 4, 0, 2, place 0 gives row 4, and
// place 3 gives none.
std::optional<std::size_t> PictureAccessible::itemOf(int index) const {
  const std::vector<std::size_t> order = view()->itemsInOrder();
  if (index < 0 || static_cast<std::size_t>(index) >= order.size())
    return std::nullopt;
  return order[static_cast<std::size_t>(index)];
}

int PictureAccessible::childCount() const {
  return static_cast<int>(view()->itemsInOrder().size());
}

// Each child made once and kept for the picture's life, as screen readers
// hold on to what they were handed; one past the items is invalid.
QAccessibleInterface* PictureAccessible::child(int index) const {
  if (index < 0 || index >= childCount())
    return nullptr;
  // Fills every gap up to index, so that children_[i] is always the child for place i: asking for
  // place 3 first makes 0, 1, 2 and 3.
  while (children_.size() <= static_cast<std::size_t>(index)) {
    auto* made = new PictureItemAccessible(const_cast<PictureAccessible*>(this),
                                           static_cast<int>(children_.size()));
    children_.push_back(QAccessible::registerAccessibleInterface(made));
  }
  return QAccessible::accessibleInterface(children_[static_cast<std::size_t>(index)]);
}

int PictureAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    // A child made earlier stays registered after the list shrinks, but no longer has an index: of
    // five made, with three items left, the last two give -1.
    if (QAccessible::accessibleInterface(children_[i]) == child)
      return static_cast<int>(i) < childCount() ? static_cast<int>(i) : -1;
  }
  return -1;
}

// Both the point and rect() are in screen coordinates. Where boxes overlap, the first in reading
// order wins.
QAccessibleInterface* PictureAccessible::childAt(int x, int y) const {
  for (int i = 0; i < childCount(); ++i) {
    QAccessibleInterface* item = child(i);
    if (item->rect().contains(x, y))
      return item;
  }
  return nullptr;
}

QAccessibleInterface* PictureAccessible::focusChild() const {
  if (!view()->hasFocus())
    return nullptr;
  const std::optional<std::size_t> now = view()->currentItem();
  if (!now)
    return nullptr;
  // currentItem() is a row while children go by reading order, so the row has to be searched for;
  // one no longer in the order has no focus child.
  const std::vector<std::size_t> order = view()->itemsInOrder();
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i] == *now)
      return child(static_cast<int>(i));
  }
  return nullptr;
}

QString PictureAccessible::text(QAccessible::Text t) const {
  // A name or description set on the widget itself takes precedence; the window title and the
  // summary only fill in for an empty one.
  QString own = QAccessibleWidget::text(t);
  if (!own.isEmpty())
    return own;
  if (t == QAccessible::Name)
    return view()->window()->windowTitle();
  if (t == QAccessible::Description)
    return view()->summary();
  return own;
}

PictureItemAccessible::PictureItemAccessible(PictureAccessible* picture, int index)
    : picture_(picture), index_(index) {}

bool PictureItemAccessible::isValid() const {
  return picture_->isValid() && picture_->itemOf(index_).has_value();
}

QWindow* PictureItemAccessible::window() const {
  return picture_->window();
}

QString PictureItemAccessible::text(QAccessible::Text t) const {
  const std::optional<std::size_t> item = picture_->itemOf(index_);
  if (!item)
    return {};
  switch (t) {
    case QAccessible::Name:
      return picture_->view()->nameOf(*item);
    case QAccessible::Description:
      return picture_->view()->descriptionOf(*item);
    default:
      return {};
  }
}

QRect PictureItemAccessible::rect() const {
  const std::optional<std::size_t> item = picture_->itemOf(index_);
  if (!item)
    return {};
  PictureView* view = picture_->view();
  // Rounded outwards so the item is covered whole: edges at 10.4 and 20.6 become 10 and 21. The
  // box is in the view's coordinates, and accessibility asks for the screen's.
  const QRect box = view->boxOf(*item).toAlignedRect();
  return QRect(view->mapToGlobal(box.topLeft()), box.size());
}

QAccessible::State PictureItemAccessible::state() const {
  QAccessible::State state;
  state.focusable = true;
  state.selectable = true;
  const std::optional<std::size_t> item = picture_->itemOf(index_);
  if (!item) {
    state.invalid = true;
    return state;
  }
  PictureView* view = picture_->view();
  // An optional without a value never equals item, which has one here. So a view with no current
  // or selected item, such as the orbit for selection, reports false.
  state.focused = view->hasFocus() && view->currentItem() == item;
  state.selected = view->selectedItem() == item;
  return state;
}

void* PictureItemAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast has to come before the conversion to void*: with two base classes the action part
  // lies at another address than the object, and Qt casts the pointer straight back to that type.
  if (type == QAccessible::ActionInterface)
    return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QStringList PictureItemAccessible::actionNames() const {
  return {pressAction(), setFocusAction()};
}

void PictureItemAccessible::doAction(const QString& name) {
  const std::optional<std::size_t> item = picture_->itemOf(index_);
  if (!item)
    return;
  PictureView* view = picture_->view();
  if (name == pressAction()) {
    view->chooseItem(*item);
  } else if (name == setFocusAction()) {
    view->setFocus(Qt::OtherFocusReason);
    view->focusItem(*item);
  }
}

}  // namespace orbilog
