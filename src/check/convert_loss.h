// What Convert would lose: the image- findings summed up, for the question
// before an image is written, e.g. "2 values do not fit, 108 transponders
// beyond 192 are left out, 1 name is cut."
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "check.h"

namespace orbilog::check {

struct ConvertLoss {
  std::size_t Values = 0;        // image-value findings
  std::size_t Transponders = 0;  // transponders left out, over all satellites
  std::size_t Names = 0;         // image-name findings

  bool any() const { return Values + Transponders + Names > 0; }
  friend bool operator==(const ConvertLoss&, const ConvertLoss&) = default;
};

// Counts the image- findings among findings; others do not count.
ConvertLoss SumConvertLoss(const std::vector<Finding>& findings);

// The loss in words, parts that are 0 left out, ending in "."; empty when
// nothing is lost.
std::string DescribeConvertLoss(const ConvertLoss& loss);

// The window's question: the description and "Convert anyway?".
std::string ConvertAnywayQuestion(const ConvertLoss& loss);

}  // namespace orbilog::check
