// How the window's fixed form shows on a screen whose available area may be
// smaller than the form at the scale in force (QT_SCALE_FACTOR=2 on a
// 1280 x 1024 screen leaves 640 x 512 for a form of 608 x 532).
#pragma once

#include <QSize>

namespace orbilog {

struct FormFit {
  bool Scrolls = false;  // inside a scroll area, every control in reach
  QSize Window;          // the window's size, inside its frame
};

// form is the form's size in its own pixels, room what the screen's
// available area leaves inside a window's frame, bar the breadth of a
// scroll bar, all in the pixels of the scale in force. The form shows
// whole where room holds it; else the window is as large as room allows
// and scrolls, with a bar only where the form is higher or wider.
FormFit FitForm(const QSize& form, const QSize& room, int bar);

}  // namespace orbilog
