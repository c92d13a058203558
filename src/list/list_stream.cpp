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
  return machine > 2 ? machine - 1 : machine;
}

// A part for each job from receiver, or none at all where it has none.
std::vector<std::unique_ptr<ListPart>> PartsOf(ListReceiver& receiver, std::size_t jobs) {
  std::vector<std::unique_ptr<ListPart>> parts;
  for (std::size_t i = 0; jobs > 1 && i < jobs; ++i) {
    std::unique_ptr<ListPart> part = receiver.part();
    if (!part)
      return {};
    parts.push_back(std::move(part));
  }
  return parts;
}

// As ParseRemainingLines, with the large pieces cut into slices. A line
// that does not convert is thrown once the file is read to its end, so
// that a read error goes first; a read error is thrown where it comes.
void ReadRemainingLines(LineReader& reader, ChannelLineParser& parser, ListSlicer& slicer) {
  const auto drainedFirst = [&](const auto& add) {
    try {
      return add();
    } catch (const Error&) {
      reader.drain();
      throw;
    }
  };
  for (;;) {
    if (drainedFirst([&] { return slicer.addPiece(reader, parser); })) {
      reader.readMore();  // while the slices are read
      continue;
    }
    reader.skip(parser.addPlainLines(reader.unread()));
    const std::optional<std::string_view> line = reader.next(parser.nextLineNumber());
    if (!line)
      break;
    drainedFirst([&] {
      slicer.finish(parser);
      parser.add(*line);
    });
  }
  drainedFirst([&] { slicer.finish(parser); });
  reader.drain();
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
  if (parts.empty()) {
    ParseRemainingLines(reader, parser);
  } else {
    ListSlicer slicer(std::move(parts));
    ReadRemainingLines(reader, parser, slicer);
  }
  list.Nul = reader.nulStop(parser.nextLineNumber());
  parser.finish();
  list.Satellites = parser.handed();
  return list;
}

}  // namespace orbilog
