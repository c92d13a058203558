#include "channel_line_parser.h"

#include <cstring>
#include <iterator>
#include <utility>

#include "error.h"

namespace orbilog {
namespace {

// Reads 1 to 9 digits at p, up to a TAB, copying them to out. The copies
// are made in the loop that reads them: a caption costs no call to memcpy.
bool PlainNumber(const char*& from, const char* end, std::int32_t& value, char* out,
                 std::size_t& count) {
  // A local cursor: stores through out may alias from, which would make
  // the compiler reload it at every byte.
  const char* const start = from;
  const char* p = start;
  const char* const stop = end - start > 10 ? start + 10 : end;
  std::int32_t number = 0;
  for (; p < stop && *p >= '0' && *p <= '9'; ++p) {
    *out++ = *p;
    number = number * 10 + (*p - '0');
  }
  const std::size_t digits = static_cast<std::size_t>(p - start);
  if (digits == 0 || digits > 9 || p == end || *p != '\t')
    return false;
  value = number;
  count = digits;
  from = p + 1;
  return true;
}

}  // namespace

bool ParsePlainTransponder(std::string_view line, TTpRecord& tp) {
  const char* p = line.data();
  const char* const end = p + line.size();
  if (p == end || *p != '\t')
    return false;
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
    return false;
  caption[size++] = ' ';
  const char* polarity = p;
  for (; p < end; ++p) {
    const char c = *p;
    if (c == '\t' || c == '\r' || c == '\n' || c == '"' || c == '\'' ||
        size >= sizeof caption - sizeof rate - 1)
      return false;
    caption[size++] = c;
  }
  if (polarity == end)
    return false;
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
  return true;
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
  ++line_;
}

bool ChannelLineParser::addPlain(std::string_view line) {
  // One with no satellite above it has nowhere to go, and cannot fail.
  if (current_ == nullptr) {
    TTpRecord dropped;
    return ParsePlainTransponder(line, dropped);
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
    current_ = &tree_.appendSatellite(std::move(sat));
    if (nodeLines_ != nullptr) {
      nodeLines_->Satellite.push_back(line_);
      nodeLines_->FirstTransponder.push_back(nodeLines_->Transponder.size());
    }
  } else if (fields_.size() == 3) {
    addTransponder(ParseTransponderFields(fields_));
  } else if (!fields_.empty() && skipped_ != nullptr) {
    skipped_->push_back({line_, fields_.size()});
  }
}

void ChannelLineParser::addTransponder(TTpRecord tp) {
  // A transponder with no satellite above it has nowhere to go.
  if (current_ == nullptr)
    return;
  pending_.push_back(TpNode{std::move(tp)});
  if (nodeLines_ != nullptr)
    nodeLines_->Transponder.push_back(line_);
}

void ChannelLineParser::closeSatellite() {
  if (current_ == nullptr || pending_.empty())
    return;
  std::vector<TpNode>& children = current_->Children;
  // A buffer with little room to spare is handed over whole, so that one
  // satellite of a million transponders is not copied.
  if (pending_.capacity() - pending_.size() <= pending_.size() / 4) {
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
  std::vector<int>& lines = nodeLines_->Transponder;
  int expected = nodeLines_->Satellite.back();
  for (std::size_t i = first; i < lines.size(); ++i) {
    if (lines[i] != ++expected)
      return;
  }
  lines.resize(first);
  first = NodeLines::kFollowing;
}

SatelliteTree ChannelLineParser::finish() {
  closeSatellite();
  closeLines();
  current_ = nullptr;
  return std::move(tree_);
}

}  // namespace orbilog
