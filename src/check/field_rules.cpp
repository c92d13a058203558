// The findings that every field of a kind shares: the image's width, and
// the lists that index fields pick from.
#include "message_text.h"
#include "rules.h"

namespace orbilog::check {

void ReportWidth(Report& report, int node, const char* field, std::int32_t value,
                 std::uint32_t stored) {
  report.add(
      node, CheckCode::ImageValue,
      std::string(field) + " " + std::to_string(value) + " is stored as " + std::to_string(stored));
}

void ReportIndex(Report& report, int node, const char* field, std::int32_t value,
                 std::int32_t max) {
  report.add(node, CheckCode::Index,
             std::string(field) + " " + std::to_string(value) + " is not one of " +
                 RangeText(0, max) + ": the window shows it blank");
}

}  // namespace orbilog::check
