// The rules that every field of a kind shares: the image's width, and the
// lists that index fields pick from.
#include "message_text.h"
#include "rules.h"

namespace orbilog::check {

void CheckWidth(Report& report, int node, const char* field, std::int32_t value, Width width) {
  const std::uint32_t stored = width == Width::Word ? StoredWord(value) : StoredByte(value);
  if (!report.wants(CheckCode::ImageValue) || static_cast<std::int64_t>(stored) == value)
    return;
  report.add(
      node, CheckCode::ImageValue,
      std::string(field) + " " + std::to_string(value) + " is stored as " + std::to_string(stored));
}

void CheckIndex(Report& report, int node, const char* field, std::int32_t value, std::int32_t max) {
  if (!report.wants(CheckCode::Index) || (value >= 0 && value <= max))
    return;
  report.add(node, CheckCode::Index,
             std::string(field) + " " + std::to_string(value) + " is not one of " +
                 RangeText(0, max) + ": the window shows it blank");
}

}  // namespace orbilog::check
