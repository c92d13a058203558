// The application's icon, for the window's title bar and task switcher.
#pragma once

#include <QIcon>

namespace orbilog {

// The icon built into the program, at every size it was drawn for.
QIcon BuiltInIcon();

// The desktop theme's icon of the application where it is installed (which
// a theme may restyle), the built-in one else.
QIcon ApplicationIcon();

}  // namespace orbilog
