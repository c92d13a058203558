#include "form_fit.h"

#include <algorithm>

namespace orbilog {

FormFit FitForm(const QSize& form, const QSize& room, int bar) {
  if (form.width() <= room.width() && form.height() <= room.height())
    return {false, form};
  // A bar across takes height, one down takes width; either may make the
  // other needed.
  bool down = form.height() > room.height();
  const bool across = form.width() + (down ? bar : 0) > room.width();
  down = down || form.height() + bar > room.height();
  return {true, QSize(std::min(room.width(), form.width() + (down ? bar : 0)),
                      std::min(room.height(), form.height() + (across ? bar : 0)))};
}

}  // namespace orbilog
