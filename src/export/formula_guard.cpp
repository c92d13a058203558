/*
 * Finds the first byte after any apostrophes to decide whether text needs the guard, and takes off
 * one apostrophe at most.
 */
#include "formula_guard.h"

namespace orbilog {

bool NeedsFormulaGuard(std::string_view text) {
  const std::size_t first = text.find_first_not_of('\'');
  return first != std::string_view::npos &&
         std::string_view("=+-@\t\r").find(text[first]) != std::string_view::npos;
}

std::string_view WithoutFormulaGuard(std::string_view field) {
  // "'=A" becomes "=A", while "'tis" stays as it is.
  if (!field.empty() && field.front() == '\'' && NeedsFormulaGuard(field.substr(1)))
    field.remove_prefix(1);
  return field;
}

}  // namespace orbilog
