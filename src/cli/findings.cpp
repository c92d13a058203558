#include <ostream>

#include "check/check.h"
#include "cli.h"

namespace orbilog::cli {

void PrintFindings(std::ostream& stream, const std::string& file, const NodeLines& lines,
                   const std::vector<check::Finding>& findings) {
  for (const check::Finding& finding : findings) {
    PrintWarning(stream, file, lines.lineOf(finding.Satellite, finding.Transponder),
                 finding.Message + " [" + check::CodeName(finding.Code) + "]");
  }
}

}  // namespace orbilog::cli
