#include "list_slices.h"

#include <limits>

#include "platform/error.h"
#include "platform/line_reader.h"

namespace orbilog {
namespace {

// A piece smaller than this is read on the reading thread alone: waking
// the others would cost more than it saves.
constexpr std::size_t kLeastPiece = 256 * 1024;

// Past the line end at stop: CR LF is one.
const char* PastLineEnd(const char* stop, const char* end) {
  return stop + (*stop == '\r' && stop + 1 < end && stop[1] == '\n' ? 2 : 1);
}

// Whether the line that starts at text[at] is a satellite's: ten fields.
bool StartsSatellite(std::string_view text, std::size_t at, std::vector<std::string_view>& fields) {
  const std::size_t stop = text.find_first_of("\r\n", at);
  SplitFields(text.substr(at, stop - at), fields);
  return fields.size() == 10;
}

// The first satellite line that starts right after an LF at or after
// from (or at 0), in text that ends with an LF; npos where none does.
std::size_t FirstSatelliteFrom(std::string_view text, std::size_t from,
                               std::vector<std::string_view>& fields) {
  std::size_t at = from == 0 ? 0 : text.find('\n', from - 1);
  if (from != 0 && at != std::string_view::npos)
    ++at;
  for (; at != std::string_view::npos && at < text.size();) {
    if (StartsSatellite(text, at, fields))
      return at;
    at = text.find('\n', at);
    if (at != std::string_view::npos)
      ++at;
  }
  return std::string_view::npos;
}

// The last satellite line that starts right after an LF, after from.
std::size_t LastSatelliteAfter(std::string_view text, std::size_t from,
                               std::vector<std::string_view>& fields) {
  // text ends with its last line's LF, which starts no line.
  std::size_t lf = text.size() - 1;
  while (lf > from) {
    const std::size_t before = text.rfind('\n', lf - 1);
    if (before == std::string_view::npos || before < from)
      return std::string_view::npos;
    if (StartsSatellite(text, before + 1, fields))
      return before + 1;
    lf = before;
  }
  return std::string_view::npos;
}

// Hands a parser's satellites, lines and all, to a part.
class ToPart : public ListReceiver {
 public:
  explicit ToPart(ListPart& part) : part_(part) {}
  void model(DeviceModel) override {}
  void satellite(const SatNode& sat, std::size_t, const NodeLines& lines) override {
    part_.satellite(sat, lines);
  }
  void skipped(const SkippedLine& line, const SatNode* under) override {
    part_.skipped(line, under);
  }

 private:
  ListPart& part_;
};

}  // namespace

void AddLines(ChannelLineParser& parser, std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    p += parser.addPlainLines(std::string_view(p, static_cast<std::size_t>(end - p)));
    if (p >= end)
      break;
    const char* stop = p;
    while (*stop != '\r' && *stop != '\n')
      ++stop;
    parser.add(std::string_view(p, static_cast<std::size_t>(stop - p)));
    p = PastLineEnd(stop, end);
  }
}

ListSlicer::ListSlicer(std::vector<std::unique_ptr<ListPart>> parts)
    : parts_(std::move(parts)),
      slices_(parts_.size()),
      job_([this](std::size_t index) { readSlice(index); }) {}

void ListSlicer::readSlice(std::size_t index) {
  Slice& slice = slices_[index];
  ToPart receiver(*parts_[index]);
  std::vector<SkippedLine> skipped;
  NodeLines lines;
  ChannelLineParser parser(0, &skipped, &lines);
  parser.handTo(receiver);
  try {
    AddLines(parser, slice.Text);
    parser.finish();
  } catch (const Error& e) {
    slice.Failure = e;
  }
  slice.Lines = parser.nextLineNumber();
  slice.Satellites = parser.handed();
}

void ListSlicer::finish(ChannelLineParser& parser) {
  if (!reading_)
    return;
  reading_ = false;
  crew_->wait();
  for (std::size_t i = 0; i < slices_.size(); ++i) {
    Slice& slice = slices_[i];
    if (slice.Failure) {
      Error failure = *slice.Failure;
      failure.setLine(parser.nextLineNumber() + failure.line());
      throw failure;
    }
    parts_[i]->takeBack(parser.nextLineNumber(), parser.handed());
    parser.countAsRead(slice.Lines, slice.Satellites);
  }
}

bool ListSlicer::addPiece(LineReader& reader, ChannelLineParser& parser) {
  finish(parser);
  const std::string_view unread = reader.unread();
  // Within the longest line, so that no line too long hides in a slice;
  // and far from the largest line number, which the slices' own counts
  // must not pass.
  if (unread.size() < kLeastPiece || unread.size() > LineReader::kMaxLineBytes ||
      parser.nextLineNumber() > std::numeric_limits<int>::max() / 2)
    return false;
  const std::size_t lastLf = unread.rfind('\n');
  if (lastLf == std::string_view::npos)
    return false;
  const std::string_view text = unread.substr(0, lastLf + 1);
  std::vector<std::string_view> fields;
  const std::size_t first = FirstSatelliteFrom(text, 0, fields);
  if (first == std::string_view::npos)
    return false;
  const std::size_t end = LastSatelliteAfter(text, first, fields);
  if (end == std::string_view::npos || end - first < kLeastPiece / 2)
    return false;
  AddLines(parser, text.substr(0, first));
  parser.closeOpenSatellite();
  // Slices of about equal size, each from a satellite line to the next
  // slice's; one may be empty where a satellite is longer than a share.
  const std::size_t count = slices_.size();
  std::size_t from = first;
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t to = end;
    if (i + 1 < count) {
      const std::size_t share = first + (end - first) * (i + 1) / count;
      to = std::min(end, std::max(from, FirstSatelliteFrom(text, share, fields)));
    }
    slices_[i] = Slice();
    slices_[i].Text = text.substr(from, to - from);
    from = to;
  }
  if (!crew_)
    crew_.emplace(parts_.size());
  crew_->start(job_);
  reading_ = true;
  // The slices stay where they are; the reader goes on in the spare buffer.
  reader.skip(end);
  reader.exchangeBuffer(spare_);
  return true;
}

}  // namespace orbilog
