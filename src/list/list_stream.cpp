#include "list_stream.h"

#include "channel_line_parser.h"
#include "platform/line_reader.h"

namespace orbilog {

StreamedList StreamChannelList(const std::string& path, ListReceiver& receiver) {
  LineReader reader(path);
  StreamedList list;
  list.Model = ReadKnownModel(reader);
  receiver.model(list.Model);
  std::vector<SkippedLine> skipped;
  NodeLines lines;
  ChannelLineParser parser(2, &skipped, &lines);
  parser.handTo(receiver);
  ParseRemainingLines(reader, parser);
  list.Nul = reader.nulStop(parser.nextLineNumber());
  parser.finish();
  list.Satellites = parser.handed();
  return list;
}

}  // namespace orbilog
