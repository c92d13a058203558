#include "tool_window.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace orbilog {
namespace {

// Closes its window on an Escape that no field of the window took for
// itself: the key comes up to the window from whichever field has focus.
class EscapeCloses : public QObject {
 public:
  explicit EscapeCloses(QWidget* window) : QObject(window), window_(window) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        window_->close();
        return true;
      }
    }
    return false;
  }

 private:
  QWidget* window_;
};

}  // namespace

void AddCloseKeys(QWidget* window, QBoxLayout* row) {
  window->installEventFilter(new EscapeCloses(window));
  auto* close = new QPushButton(QCoreApplication::translate("ToolWindow", "Close"), window);
  close->setObjectName("close");
  QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
  row->addWidget(close);
}

void KeepInsideScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr)
    return;
  const QRect area = screen->availableGeometry();
  // The frame the system adds is not known before the window is shown; a
  // title bar and borders of this much are allowed for.
  const QSize frame(16, 48);
  window->resize(window->size().boundedTo(area.size() - frame));
  QRect placed(window->pos(), window->size() + frame);
  placed.moveRight(std::min(placed.right(), area.right()));
  placed.moveBottom(std::min(placed.bottom(), area.bottom()));
  placed.moveLeft(std::max(placed.left(), area.left()));
  placed.moveTop(std::max(placed.top(), area.top()));
  window->move(placed.topLeft());
}

}  // namespace orbilog
