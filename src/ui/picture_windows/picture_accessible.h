// What a screen reader meets in the chart and the orbit: the picture as a
// list whose children are its items (the chart's bars, the orbit's
// satellites), each with a name and a description, focusable, and pressed
// to select its node in the tree as a click does.
#pragma once

#include <QAccessibleWidget>
#include <vector>

namespace orbilog {

class PictureView;

// Registers the interfaces below for every PictureView; once is enough,
// more are harmless.
void InstallPictureAccessibility();

class PictureAccessible : public QAccessibleWidget {
 public:
  explicit PictureAccessible(PictureView* view);
  ~PictureAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  QString text(QAccessible::Text t) const override;

  PictureView* view() const;
  // The item behind a child, while it is one; else none.
  std::optional<std::size_t> itemOf(int index) const;

 private:
  mutable std::vector<QAccessible::Id> children_;
};

// One item of the picture, by its place in the reading order.
class PictureItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  PictureItemAccessible(PictureAccessible* picture, int index);

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override { return picture_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  PictureAccessible* picture_;
  int index_;
};

}  // namespace orbilog
