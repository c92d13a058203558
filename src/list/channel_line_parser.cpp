#include "channel_line_parser.h"

#include <cstring>
#include <iterator>
#include <utility>

#include "list_stream.h"
#include "platform/error.h"

namespace orbilog {
namespace {

// Reads 1 to 9 digits at from, up to a TAB, copying them to out. The copies
// are made in the loop that reads them: a caption costs no call to memcpy.
bool PlainNumber(const char*& from, const char* end, std::int32_t& value, char* out,
                 std::size_t& count) {
  // A local cursor: stores through out may alias from, which would make
  // the compiler reload it at every byte.
  const char* const start = from;
  const char* p = start;
  // Nine digits always fit; a tenth is left for the general way, and is
  // not even read into the number, which it could overflow.
  const char* const stop = end - start > 9 ? start + 9 : end;
  std::int32_t number = 0;
  for (; p < stop && *p >= '0' && *p <= '9'; ++p) {
    *out++ = *p;
    number = number * 10 + (*p - '0');
  }
  const std::size_t digits = static_cast<std::size_t>(p - start);
  if (digits == 0 || p == end || *p != '\t')
    return false;
  value = number;
  count = digits;
  from = p + 1;
  return true;
}

// Reads a plain transponder line at p, up to a line end or the end: where
// its polarity stops (at a CR, an LF or end), or nullptr when it is not one.
const char* ReadPlain(const char* p, const char* const end, TTpRecord& tp) {
  if (p == end || *p != '\t')
    return nullptr;
  ++p;
  // The caption "FREQ POL RATE" is built as the line is read; the rate's
  // digits wait in a buffer of their own while the polarity comes.
  char caption[64];
  char rate[16];
  std::size_t size = 0;
  std::size_t rateSize = 0;
  std::int32_t frequency = 0;
  std::int32_t symbolRate = 0;
  if (!PlainNumber(p, end, frequency, caption, size) ||
      !PlainNumber(p, end, symbolRate, rate, rateSize))
    return nullptr;
  caption[size++] = ' ';
  const char* polarity = p;
  for (; p < end && *p != '\r' && *p != '\n'; ++p) {
    const char c = *p;
    if (c == '\t' || c == '"' || c == '\'' || size >= sizeof caption - sizeof rate - 1)
      return nullptr;
    caption[size++] = c;
  }
  if (p == polarity)
    return nullptr;
  caption[size++] = ' ';
  std::memcpy(caption + size, rate, sizeof rate);
  size += rateSize;
  tp.Kind = kTransponderKind;
  tp.Freq = frequency;
  tp.SymbolRate = symbolRate;
  tp.Polarity = *polarity == 'H' ? 1 : 0;
  if (size <= CompactText::kShortSize)
    tp.Caption.assignShort(caption, size);
  else
    tp.Caption = std::string_view(caption, size);
  return p;
}

}  // namespace

bool ParsePlainTransponder(std::string_view line, TTpRecord& tp) {
  const char* const end = line.data() + line.size();
  return ReadPlain(line.data(), end, tp) == end;
}

std::size_t ChannelLineParser::addPlainLines(std::string_view text) {
  if (current_ == nullptr)
    return 0;
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end) {
    TpNode& tp = pending_.emplace_back();
    const char* stop = ReadPlain(p, end, tp.Record);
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
