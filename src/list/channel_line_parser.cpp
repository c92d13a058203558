#include "channel_line_parser.h"

#include <cstring>
#include <iterator>
#include <utility>

#include "list_stream.h"
#include "plain_line.h"
#include "platform/error.h"

namespace orbilog {

std::size_t ChannelLineParser::addPlainLines(std::string_view text) {
  if (current_ == nullptr)
    return 0;
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end) {
    TpNode& tp = pending_.emplace_back();
    const char* stop =
        p + 1 < end && *p == '\t' ? ReadPlainQuickly(p + 1, end, tp.Record) : nullptr;
    if (stop == nullptr)
      stop = ReadPlainLine(p, end, tp.Record);
    // A CR at the very end may be the first half of CR LF: that line waits
    // until more is read.
    if (stop == nullptr || stop == end || (*stop == '\r' && stop + 1 == end)) {
      pending_.pop_back();
      break;
    }
    if (nodeLines_ != nullptr)
      nodeLines_->Transponder.push_back(line_);
    nextLine();
    p = stop + (*stop == '\r' && stop[1] == '\n' ? 2 : 1);
  }
  return static_cast<std::size_t>(p - text.data());
}

void ChannelLineParser::add(std::string_view line) {
  if (!addPlain(line)) {
    try {
      addFields(line);
    } catch (Error& e) {
      // The message may hold a whole field; it is passed on, not copied.
      e.setLine(line_);
      throw;
    }
  }
  nextLine();
}

bool ChannelLineParser::addPlain(std::string_view line) {
  // One with no satellite above it has nowhere to go, and cannot fail.
  if (current_ == nullptr) {
    TTpRecord dropped;
    const bool plain = ParsePlainTransponder(line, dropped);
    dropped_ += plain ? 1 : 0;
    return plain;
  }
  // Most lines are plain transponders: read straight into their place.
  TpNode& tp = pending_.emplace_back();
  if (!ParsePlainTransponder(line, tp.Record)) {
    pending_.pop_back();
    return false;
  }
  if (nodeLines_ != nullptr)
    nodeLines_->Transponder.push_back(line_);
  return true;
}

void ChannelLineParser::addFields(std::string_view line) {
  SplitFields(line, fields_);
  if (fields_.size() == 10) {
    TSatRecord sat = ParseSatelliteFields(fields_);
    closeSatellite();
    closeLines();
    handOver();
    current_ = &tree_.appendSatellite(std::move(sat));
    if (nodeLines_ != nullptr) {
      nodeLines_->Satellite.push_back(line_);
      nodeLines_->FirstTransponder.push_back(nodeLines_->Transponder.size());
    }
  } else if (fields_.size() == 3) {
    addTransponder(ParseTransponderFields(fields_));
  } else if (!fields_.empty() && skipped_ != nullptr) {
    // Until the list ends, Transponders holds the count so far.
    skipped_->push_back({line_, fields_.size(), transpondersSoFar(),
                         current_ ? nextRow() - 1 : SkippedLine::kNoSatellite});
  }
}

void ChannelLineParser::addTransponder(TTpRecord tp) {
  // A transponder with no satellite above it has nowhere to go.
  if (current_ == nullptr) {
    ++dropped_;
    return;
  }
  pending_.push_back(TpNode{std::move(tp)});
  if (nodeLines_ != nullptr)
    nodeLines_->Transponder.push_back(line_);
}

void ChannelLineParser::closeSatellite() {
  if (current_ == nullptr || pending_.empty())
    return;
  std::vector<TpNode>& children = current_->Children;
  // A buffer with little room to spare is handed over whole, so that one
  // satellite of a million transponders is not copied; to a receiver always,
  // which gives it back.
  if (receiver_ != nullptr || pending_.capacity() - pending_.size() <= pending_.size() / 4) {
    children.swap(pending_);
  } else {
    children.assign(std::make_move_iterator(pending_.begin()),
                    std::make_move_iterator(pending_.end()));
  }
  pending_.clear();
}

void ChannelLineParser::closeLines() {
  if (nodeLines_ == nullptr || nodeLines_->Satellite.empty())
    return;
  std::size_t& first = nodeLines_->FirstTransponder.back();
  if (first == NodeLines::kFollowing)
    return;
  std::vector<int>& lines = nodeLines_->Transponder;
  // Wide, so that lines held at the last number never wrap.
  long long expected = nodeLines_->Satellite.back();
  for (std::size_t i = first; i < lines.size(); ++i) {
    if (lines[i] != ++expected)
      return;
  }
  lines.resize(first);
  first = NodeLines::kFollowing;
}

void ChannelLineParser::handOver() {
  if (receiver_ == nullptr)
    return;
  countSkippedTransponders();
  const SatNode* under = current_;
  if (current_ != nullptr)
    receiver_->satellite(*current_, handed_, *nodeLines_);
  for (const SkippedLine& line : *skipped_)
    receiver_->skipped(line, line.Under == SkippedLine::kNoSatellite ? nullptr : under);
  skipped_->clear();
  skippedFrom_ = 0;
  if (current_ != nullptr) {
    // The larger buffer serves the next satellite; the records go now.
    if (pending_.capacity() < current_->Children.capacity())
      pending_.swap(current_->Children);
    pending_.clear();
    tree_.clear();
    current_ = nullptr;
    ++handed_;
  }
  nodeLines_->Satellite.clear();
  nodeLines_->FirstTransponder.clear();
  nodeLines_->Transponder.clear();
}

void ChannelLineParser::closeOpenSatellite() {
  closeSatellite();
  closeLines();
  handOver();
}

void ChannelLineParser::countAsRead(int lines, std::size_t satellites) {
  line_ = line_ > std::numeric_limits<int>::max() - lines ? std::numeric_limits<int>::max()
                                                          : line_ + lines;
  handed_ += satellites;
}

SatelliteTree ChannelLineParser::finish() {
  closeSatellite();
  closeLines();
  if (receiver_ != nullptr)
    handOver();
  else
    countSkippedTransponders();
  current_ = nullptr;
  return std::move(tree_);
}

void ChannelLineParser::countSkippedTransponders() {
  if (skipped_ == nullptr)
    return;
  // A line's transponders end where the next skipped line under the same
  // satellite starts, or with the satellite's own.
  std::vector<SkippedLine>& lines = *skipped_;
  for (std::size_t i = skippedFrom_; i < lines.size(); ++i) {
    SkippedLine& line = lines[i];
    std::size_t end = line.Under == SkippedLine::kNoSatellite
                          ? dropped_
                          : tree_.satellite(line.Under - handed_).Children.size();
    if (i + 1 < lines.size() && lines[i + 1].Under == line.Under)
      end = lines[i + 1].Transponders;
    line.Transponders = end - line.Transponders;
  }
}

}  // namespace orbilog
