/*
 * Joins a finding's message and its bracketed code name into one text.
 */
#include "check/check.h"
#include "cli.h"

namespace orbilog::cli {

std::string FindingWarning(const check::Finding& finding) {
  return finding.Message + " [" + check::CodeName(finding.Code) + "]";
}

}  // namespace orbilog::cli
