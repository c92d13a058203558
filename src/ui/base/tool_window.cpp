#include "tool_window.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <vector>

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

namespace {

// start, moved so that length from it fits between low and high, as far as
// it can.
int Within(int start, int length, int low, int high) {
  return std::max(low, std::min(start, high - length + 1));
}

// The frame the system puts around a window: that of main where it has one
// (on the same desktop a tool window's is much the same), else a title bar
// and borders of this much.
QMargins FrameOf(const QWidget& main) {
  const QRect frame = main.frameGeometry();
  const QRect inner = main.geometry();
  const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                         frame.right() - inner.right(), frame.bottom() - inner.bottom());
  return margins.isNull() ? kAssumedFrame : margins;
}

}  // namespace

QSize RoomOnScreen(const QScreen& screen) {
  return screen.availableGeometry().size().shrunkBy(kAssumedFrame);
}

QPoint PlaceToolWindow(const QRect& main, const QSize& size, const QRect& area,
                       const QRect& keepClear) {
  const int top = Within(main.top(), size.height(), area.top(), area.bottom());
  const int left = Within(main.left(), size.width(), area.left(), area.right());
  std::vector<QPoint> places = {QPoint(main.right() + 1, top),
                                QPoint(main.left() - size.width(), top),
                                QPoint(left, main.bottom() + 1)};
  if (keepClear.isValid()) {
    const int level = keepClear.bottom() - size.height() + 1;
    places.emplace_back(keepClear.left() - size.width(), level);
    places.emplace_back(keepClear.right() + 1, level);
  }
  for (const QPoint& at : places) {
    if (area.contains(QRect(at, size)))
      return at;
  }
  // None has room: the one of them that, moved inside area, covers the
  // least of main.
  QPoint best;
  std::int64_t least = -1;
  for (const QPoint& at : places) {
    const QPoint inside(Within(at.x(), size.width(), area.left(), area.right()),
                        Within(at.y(), size.height(), area.top(), area.bottom()));
    const QRect covered = QRect(inside, size).intersected(main);
    const std::int64_t cover = std::int64_t{covered.width()} * covered.height();
    if (least < 0 || cover < least) {
      least = cover;
      best = inside;
    }
  }
  return best;
}

void OpenBeside(QWidget* window, const QWidget* main, const QRect& keepClear) {
  const QScreen* screen = main->screen();
  if (screen == nullptr)
    return;
  const QRect area = screen->availableGeometry();
  const QMargins frame = FrameOf(*main);
  // As large as its layout needs, which it becomes when shown anyway.
  const QSize wanted = window->size().expandedTo(window->minimumSizeHint());
  window->resize(wanted.boundedTo(area.size().shrunkBy(frame)));
  const QPoint at =
      PlaceToolWindow(main->frameGeometry(), window->size().grownBy(frame), area, keepClear);
  // The window's own rectangle, inside its frame, is placed alike everywhere.
  window->setGeometry(QRect(at + QPoint(frame.left(), frame.top()), window->size()));
}

}  // namespace orbilog
