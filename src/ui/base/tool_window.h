// What every tool window of the list has (the find box, the check list, the
// chart, the orbit, the comparison): Escape and a Close button close it,
// and it opens beside the main window, inside the screen.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QBoxLayout;
class QScreen;
class QWidget;

namespace orbilog {

// Adds an Escape key and a "Close" button, at the end of row, that close
// window.
void AddCloseKeys(QWidget* window, QBoxLayout* row);

// The frame a system puts around a window, allowed for before a window is
// shown and its own frame known: a title bar and borders.
inline constexpr QMargins kAssumedFrame(8, 40, 8, 8);

// What of the available area of screen a window can take inside such a
// frame.
QSize RoomOnScreen(const QScreen& screen);

// Where a tool window with a frame of size opens, all of it inside area:
// beside the main window's frame main, to its right where area has room,
// else to its left, else below it, level with main's top (or left) as far
// as area lets it; else, where keepClear is given, over main but clear of
// keepClear (left of it, else right of it, level with its bottom). Where
// none has room, it is the one of these, moved inside area, that covers
// the least of main.
QPoint PlaceToolWindow(const QRect& main, const QSize& size, const QRect& area,
                       const QRect& keepClear = {});

// Sizes window to fit the available area of main's screen (a window laid
// out for a large scale factor keeps its buttons on the screen) and moves
// it where PlaceToolWindow says; keepClear is in global coordinates.
void OpenBeside(QWidget* window, const QWidget* main, const QRect& keepClear = {});

}  // namespace orbilog
