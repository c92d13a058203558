#include "list_report.h"

#include <ostream>
#include <utility>

namespace orbilog::cli {

ListReport::ListReport(std::string path, SkippedLines skipped, std::optional<check::CodeSet> codes)
    : path_(std::move(path)), warnSkipped_(skipped == SkippedLines::Warn), codes_(codes) {}

void ListReport::model(DeviceModel model) {
  if (codes_)
    checker_.emplace(model, *codes_);
  if (next_ != nullptr)
    next_->model(model);
}

void ListReport::satellite(const SatNode& sat, std::size_t row, const NodeLines& lines) {
  if (checker_) {
    scratch_.clear();
    checker_->checkSatellite(sat, scratch_);
    if (!scratch_.empty()) {
      found_ = true;
      PrintFindings(findings_, path_, lines, scratch_);
    }
  }
  if (next_ != nullptr)
    next_->satellite(sat, row, lines);
}

void ListReport::skipped(const SkippedLine& line, const SatNode* under) {
  if (warnSkipped_)
    PrintWarning(warnings_, path_, line.Line,
                 SkippedLineWarning(line, under ? under->Record.Name : std::string()));
  if (next_ != nullptr)
    next_->skipped(line, under);
}

std::optional<StreamedList> StreamList(const std::string& path, ListReport& report,
                                       std::ostream& err) {
  try {
    return StreamChannelList(path, report);
  } catch (const Error& e) {
    PrintError(err, path, e);
    return std::nullopt;
  }
}

void PrintListWarnings(std::ostream& err, const std::string& file, const ListReport& report,
                       const StreamedList& list) {
  err << report.warnings();
  if (list.Nul)
    PrintWarning(err, file, list.Nul->Line, NulStopWarning(*list.Nul, "list"));
}

}  // namespace orbilog::cli
