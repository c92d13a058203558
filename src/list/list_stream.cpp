/*
 * Streams a list file to a receiver: the model first, then the satellites through one line parser.
 * Where the receiver supplies parts, a slicer shares the work among threads; otherwise the parser
 * does it all.
 */
#include "list_stream.h"

#include <optional>

#include "channel_line_parser.h"
#include "list_slices.h"
#include "platform/line_reader.h"
#include "work_crew.h"

namespace orbilog {
namespace {

// The reading thread reads on while the others read slices.
std::size_t SliceJobs() {
  const std::size_t machine = WorkCrew::MachineThreads();
  // One thread is kept for reading: 8 give 7 jobs. 2 stay 2, since PartsOf makes no parts for a
  // single job.
  return machine > 2 ? machine - 1 : machine;
}

// A part for each job from receiver, or none at all where it has none.
std::vector<std::unique_ptr<ListPart>> PartsOf(ListReceiver& receiver, std::size_t jobs) {
  std::vector<std::unique_ptr<ListPart>> parts;
  for (std::size_t i = 0; jobs > 1 && i < jobs; ++i) {
    std::unique_ptr<ListPart> part = receiver.part();
    // One refusal drops the parts already made, and the list is read without slices.
    if (!part)
      return {};
    parts.push_back(std::move(part));
  }
  return parts;
}

}  // namespace

StreamedList StreamChannelList(const std::string& path, ListReceiver& receiver,
                               StreamOptions options) {
  LineReader reader(path, options.PieceSize);
  StreamedList list;
  list.Model = ReadKnownModel(reader);
  receiver.model(list.Model);
  std::vector<SkippedLine> skipped;
  NodeLines lines;
  ChannelLineParser parser(2, &skipped, &lines);
  parser.handTo(receiver);
  std::vector<std::unique_ptr<ListPart>> parts =
      PartsOf(receiver, options.Jobs ? options.Jobs : SliceJobs());
  std::optional<ListSlicer> slicer;
  if (!parts.empty())
    slicer.emplace(std::move(parts));
  ParseRemainingLines(reader, parser, slicer ? &*slicer : nullptr);
  list.Nul = reader.nulStop(parser.nextLineNumber());
  parser.finish();
  // Taken after finish(), so that the last satellite is counted too.
  list.Satellites = parser.handed();
  return list;
}

}  // namespace orbilog
