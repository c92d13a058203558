// Windows speaks UTF-16 at its edges; the program keeps text in UTF-8. These
// convert between the two, losslessly for valid text (an unpaired surrogate
// or a malformed byte becomes U+FFFD).
#pragma once

#include <string>
#include <string_view>

namespace orbilog {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view wide);

}  // namespace orbilog
