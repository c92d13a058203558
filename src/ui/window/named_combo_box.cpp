#include "named_combo_box.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace orbilog {
namespace {

// What Qt's own interface of a list that cannot be typed into tells, but
// for its name.
class NamedComboBox : public QAccessibleWidget {
 public:
  explicit NamedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  // The name: its own, else the label whose buddy it is (or its group's
  // title), else its entry, as before.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value)
      return box()->currentText();
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty())
      text = box()->currentText();
    return text;
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = box()->view()->isVisible();
    s.collapsed = !s.expanded;
    return s;
  }

  // The entries, as a reader finds them once the list is open.
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child->object() == box()->view() ? 0 : -1;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == showMenuAction() || name == pressAction())
      box()->showPopup();
    else
      QAccessibleWidget::doAction(name);
  }

 private:
  QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* NamedComboBoxes(const QString& key, QObject* object) {
  if (key != QLatin1String("QComboBox"))
    return nullptr;
  auto* box = qobject_cast<QComboBox*>(object);
  if (box == nullptr || box->isEditable())
    return nullptr;
  return new NamedComboBox(box);
}

}  // namespace

void InstallNamedComboBoxes() {
  static const bool installed = [] {
    QAccessible::installFactory(&NamedComboBoxes);
    return true;
  }();
  (void)installed;
}

}  // namespace orbilog
