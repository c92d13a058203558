// What every tool window of the list has (the find box, the check list, the
// chart, the orbit): Escape and a Close button close it, and it opens
// inside the screen it is on.
#pragma once

class QBoxLayout;
class QWidget;

namespace orbilog {

// Adds an Escape key and a "Close" button, at the end of row, that close
// window.
void AddCloseKeys(QWidget* window, QBoxLayout* row);

// Sizes window to fit the available area of its screen (a window laid out
// for a large scale factor keeps its buttons on the screen) and moves it
// inside that area.
void KeepInsideScreen(QWidget* window);

}  // namespace orbilog
