// Made by list_report.cpp.
//
// What check, lint and convert tell of a list that they read satellite by
// satellite (StreamChannelList), never holding it whole. A list that fails
// to load says nothing but its error, so what they would tell of it waits
// here, as text, until the list has been read to its end.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "check/check.h"
#include "cli.h"
#include "list/list_stream.h"

namespace orbilog::cli {

class ListReport : public ListReceiver {
 public:
  // Warns of the lines passed over unless Quiet; checks each satellite for
  // codes where they are given.
  ListReport(std::string path, SkippedLines skipped,
             std::optional<check::CodeSet> codes = std::nullopt);
  ~ListReport() override;

  // Hands each satellite on to next too, after its checks.
  void passOn(ListReceiver& next) { next_ = &next; }

  void model(DeviceModel model) override;
  void satellite(const SatNode& sat, std::size_t row, const NodeLines& lines) override;
  void skipped(const SkippedLine& line, const SatNode* under) override;
  // The same work for a slice of the list on another thread, where the
  // receiver it passes on to has parts too.
  std::unique_ptr<ListPart> part() override;

  // "FILE:LINE: warning: line skipped: ..." for each line passed over.
  std::string warnings() const { return warnings_.str(); }
  // "FILE:LINE: warning: MESSAGE [code]" for each finding, in list order.
  std::string findings() const { return findings_.str(); }
  bool hasFindings() const { return found_; }

 private:
  class Part;

  std::string path_;
  DeviceModel model_ = DeviceModel::RX2135S;
  bool warnSkipped_;
  std::optional<check::CodeSet> codes_;
  std::unique_ptr<Part> own_;  // for the reading thread's satellites
  std::ostringstream warnings_;
  std::ostringstream findings_;
  bool found_ = false;
  ListReceiver* next_ = nullptr;
};

// Reads the list at path through report, as OpenList loads one: prints
// its error and gives nothing when it does not load.
std::optional<StreamedList> StreamList(const std::string& path, ListReport& report,
                                       std::ostream& err);

// Prints the report's warnings, then that of a NUL that ended the list, as
// PrintListWarnings does for a list loaded whole.
void PrintListWarnings(std::ostream& err, const std::string& file, const ListReport& report,
                       const StreamedList& list);

}  // namespace orbilog::cli
