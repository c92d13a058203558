// Satellite names made fit for the list file.
//
// A name is the first field of its line, so a TAB, CR or LF in it ends it
// early, a NUL ends the whole file, and a quote without its partner runs
// the field on over the rest of the line. Names from outside (scan tables,
// receiver images) pass through here before they are written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbilog {

enum class NameFix {
  ControlBytes,   // NUL and other control bytes became "?"
  LineBreaks,     // TAB, CR and LF became spaces
  UnpairedQuote,  // the quotes became backquotes
  Empty,          // the name became "No Name"
};

struct SafeName {
  std::string Name;            // reads back from a list file as it is
  std::vector<NameFix> Fixes;  // what was changed, in that order
};

SafeName MakeSafeName(std::string_view name);

// What a fix did, to follow the name in a warning:
// 'has a quote without its partner; quotes became "`"'.
const char* DescribeNameFix(NameFix fix);

}  // namespace orbilog
