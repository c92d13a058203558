// Made by formula_guard.cpp; used by list_csv_writer.cpp and list_csv_reader.cpp.
//
// A spreadsheet runs a cell that begins with "=", "+", "-" or "@" (or a TAB
// or a CR before one) as a formula, which may fetch or run anything; an
// apostrophe in front makes it show the text instead. The CSV's names get
// one so, and lose it on the way back, so that every name comes back as it
// was.
#pragma once

#include <string_view>

namespace orbilog {

// Whether text is one a spreadsheet would run: it begins with "=", "+",
// "-", "@", a TAB or a CR, after any apostrophes. So a name that begins
// with apostrophes before such a character gets one more too, and only
// the apostrophe that the guard put there is ever taken off.
bool NeedsFormulaGuard(std::string_view text);

// A field as read with the guard's apostrophe taken off, where it has one:
// an apostrophe before text that needs the guard.
std::string_view WithoutFormulaGuard(std::string_view field);

}  // namespace orbilog
