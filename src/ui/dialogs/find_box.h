// The small find box: it stays above the window without blocking it, finds
// the next or the previous node whose text holds what was typed, and says
// when the search wrapped around or found nothing. Escape closes it.
#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;

namespace orbilog {

class FindBox : public QWidget {
  Q_OBJECT
 public:
  // find looks for text going forward or back and returns what to tell the
  // user: "" when it simply found the next node.
  using Finder = std::function<QString(const QString& text, bool forward)>;
  FindBox(QWidget* window, Finder find);

  QLineEdit* field() const { return field_; }
  QLabel* status() const { return status_; }
  // Enter and F3 find the next, Shift+F3 the one before.
  void findNext();
  void findPrevious();

 private:
  Finder find_;
  QLineEdit* field_;
  QLabel* status_;
};

}  // namespace orbilog
