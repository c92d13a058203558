// What a list's first line holds when it names no receiver model.
//
// The rule stays exact (stored lists and the receiver's own tools rely on
// it), but "Unkown Device Type!" alone leaves the user guessing at a line
// that looks right: a byte-order mark that Notepad wrote, a blank after the
// model. The message says what was found.
#pragma once

#include <string>
#include <string_view>

#include "platform/error.h"

namespace orbilog {

// 'Unkown Device Type!: the first line is "LINE"' with what is wrong with
// it where that can be told, at line 1. Bytes outside printable ASCII are
// shown as \xHH; a long line is cut.
Error UnknownModelError(std::string_view firstLine);

}  // namespace orbilog
