/*
 * Collects warnings and findings as text while a list is read. Each satellite or skipped line goes
 * through a Part, which stores line numbers relative to its slice; takeBack() adds the slice's
 * first line and prints into the report's two streams. Parts change nothing in the report before
 * that, so takeBack() calls must not overlap and must come in list order. model() must run first,
 * since it creates the part that satellite() and skipped() use.
 */
#include "list_report.h"

#include <ostream>
#include <utility>

namespace orbilog::cli {

ListReport::ListReport(std::string path, SkippedLines skipped, std::optional<check::CodeSet> codes)
    : path_(std::move(path)), warnSkipped_(skipped == SkippedLines::Warn), codes_(codes) {}

// What a slice told, waiting for the slice's first line to be known.
class ListReport::Part : public ListPart {
 public:
  Part(ListReport& report, std::unique_ptr<ListPart> next)
      : report_(report), next_(std::move(next)) {
    // Without codes there is no checker, and satellite() merely hands on.
    if (report.codes_)
      checker_.emplace(report.model_, *report.codes_);
  }

  void satellite(const SatNode& sat, const NodeLines& lines) override {
    if (checker_) {
      scratch_.clear();
      checker_->checkSatellite(sat, scratch_);
      for (const check::Finding& f : scratch_) {
        findings_.push_back({lines.lineOf(0, f.Transponder), FindingWarning(f)});
      }
    }
    if (next_)
      next_->satellite(sat, lines);
  }

  void skipped(const SkippedLine& line, const SatNode* under) override {
    if (report_.warnSkipped_)
      warnings_.push_back(
          {line.Line, SkippedLineWarning(line, under ? under->Record.Name : std::string())});
    if (next_)
      next_->skipped(line, under);
  }

  void takeBack(int firstLine, std::size_t firstRow) override {
    // A line stored as 3 in a slice that starts at 200 is printed as 203.
    for (const Told& told : warnings_)
      PrintWarning(report_.warnings_, report_.path_, firstLine + told.Line, told.Text);
    for (const Told& told : findings_)
      PrintWarning(report_.findings_, report_.path_, firstLine + told.Line, told.Text);
    // Combined with the earlier value, so a slice without findings does not undo what another one
    // found.
    report_.found_ = report_.found_ || !findings_.empty();
    warnings_.clear();
    findings_.clear();
    if (next_)
      next_->takeBack(firstLine, firstRow);
  }

 private:
  struct Told {
    int Line;  // in the slice
    std::string Text;
  };

  ListReport& report_;
  std::unique_ptr<ListPart> next_;
  std::optional<check::Checker> checker_;
  std::vector<check::Finding> scratch_;
  std::vector<Told> warnings_;
  std::vector<Told> findings_;
};

// Defined here because own_ can be destroyed only where Part is a complete type.
ListReport::~ListReport() = default;

// The reading thread's own satellites go through a part as well, taken back
// at once: their lines are already the file's.
void ListReport::model(DeviceModel model) {
  model_ = model;
  // Made after model_ is set, as the checker takes the model from it. It has no next part: the
  // report calls next_ itself, and a second path would deliver each satellite twice.
  own_ = std::make_unique<Part>(*this, nullptr);
  if (next_ != nullptr)
    next_->model(model);
}

void ListReport::satellite(const SatNode& sat, std::size_t row, const NodeLines& lines) {
  own_->satellite(sat, lines);
  own_->takeBack(0, row);
  if (next_ != nullptr)
    next_->satellite(sat, row, lines);
}

void ListReport::skipped(const SkippedLine& line, const SatNode* under) {
  own_->skipped(line, under);
  // Row 0 has no effect, because own_ has no next part to pass it to.
  own_->takeBack(0, 0);
  if (next_ != nullptr)
    next_->skipped(line, under);
}

std::unique_ptr<ListPart> ListReport::part() {
  std::unique_ptr<ListPart> next;
  // If the next receiver offers no part, neither does the report; otherwise that receiver would
  // miss the slice's satellites.
  if (next_ != nullptr && !(next = next_->part()))
    return nullptr;
  return std::make_unique<Part>(*this, std::move(next));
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
