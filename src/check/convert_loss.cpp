/*
 * Adds up the image- findings into three totals, then words those that are not zero as one
 * comma-separated sentence for the question.
 */
#include "convert_loss.h"

#include "image/image_layout.h"

namespace orbilog::check {
namespace {

// "1 name is cut", "2 names are cut".
std::string Counted(std::size_t count, const char* one, const char* many, const std::string& rest) {
  std::string text = std::to_string(count) + " " + (count == 1 ? one : many);
  return text + rest;
}

void Append(std::string& text, const std::string& part) {
  if (!text.empty())
    text += ", ";
  text += part;
}

}  // namespace

ConvertLoss SumConvertLoss(const std::vector<Finding>& findings) {
  ConvertLoss loss;
  for (const Finding& finding : findings) {
    // Adds Count rather than 1, since one ImageTransponders finding stands for all the rows its
    // satellite loses: with a limit of 192, 300 transponders add 108.
    if (finding.Code == CheckCode::ImageValue)
      loss.Values += finding.Count;
    else if (finding.Code == CheckCode::ImageTransponders)
      loss.Transponders += finding.Count;
    else if (finding.Code == CheckCode::ImageName)
      loss.Names += finding.Count;
  }
  return loss;
}

std::string DescribeConvertLoss(const ConvertLoss& loss) {
  const std::string beyond = " beyond " + std::to_string(kMaxTransponders);
  std::string text;
  if (loss.Values > 0)
    Append(text, Counted(loss.Values, "value does", "values do", " not fit"));
  // The verb is part of the rest because it follows the limit: "1 transponder beyond 192 is left
  // out".
  if (loss.Transponders > 0)
    Append(text, Counted(loss.Transponders, "transponder", "transponders",
                         beyond + (loss.Transponders == 1 ? " is" : " are") + " left out"));
  if (loss.Names > 0)
    Append(text, Counted(loss.Names, "name is", "names are", " cut"));
  return text.empty() ? text : text + ".";
}

// Meant for a loss whose any() is true; otherwise the description is empty and only the question
// remains.
std::string ConvertAnywayQuestion(const ConvertLoss& loss) {
  return DescribeConvertLoss(loss) + " Convert anyway?";
}

}  // namespace orbilog::check
