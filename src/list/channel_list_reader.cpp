#include <cstring>

#include "channel_line_parser.h"
#include "channel_list.h"
#include "data/number_conversion.h"
#include "list_slices.h"
#include "model_line.h"
#include "platform/error.h"
#include "platform/line_reader.h"
#include "rules/position_text.h"

namespace orbilog {

namespace {

// The first c in [from, to), or to.
const char* Find(const char* from, const char* to, char c) {
  const void* at = std::memchr(from, c, static_cast<std::size_t>(to - from));
  return at ? static_cast<const char*>(at) : to;
}

// A close upper bound on the line count of most files, found at memchr speed.
std::size_t CountLineFeeds(std::string_view text) {
  std::size_t count = 0;
  const char* end = text.data() + text.size();
  for (const char* p = text.data();
       (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) !=
       nullptr;
       ++p) {
    ++count;
  }
  return count;
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text) {
  if (const void* nul = std::memchr(text.data(), '\0', text.size())) {
    text = text.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - text.data()));
  }
  std::vector<std::string_view> lines;
  lines.reserve(CountLineFeeds(text) + 1);
  const char* p = text.data();
  const char* const end = p + text.size();
  // The next CR and the next LF at or after p, each searched for again only
  // once p has passed it, so that every byte is looked at a bounded number
  // of times however the two are mixed.
  const char* cr = Find(p, end, '\r');
  const char* lf = Find(p, end, '\n');
  while (p < end) {
    if (cr < p)
      cr = Find(p, end, '\r');
    if (lf < p)
      lf = Find(p, end, '\n');
    const char* stop = cr < lf ? cr : lf;
    lines.emplace_back(p, static_cast<std::size_t>(stop - p));
    if (stop == end)
      break;
    p = stop + 1;
    // CR LF is one line end; a lone CR or LF is one of its own.
    if (stop == cr && p < end && *p == '\n')
      ++p;
  }
  return lines;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  SplitFields(line, fields);
  return fields;
}

void SplitFields(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  const std::size_t n = line.size();
  std::size_t i = 0;
  while (i < n) {
    while (i < n && (line[i] == '\r' || line[i] == '\n'))
      ++i;
    std::size_t start = i;
    while (i < n && line[i] != '\t' && line[i] != '\r' && line[i] != '\n') {
      char c = line[i++];
      if (c == '"' || c == '\'') {
        const void* partner = std::memchr(line.data() + i, c, n - i);
        i = partner ? static_cast<std::size_t>(static_cast<const char*>(partner) - line.data()) + 1
                    : n;
      }
    }
    if (i > start)
      fields.push_back(line.substr(start, i - start));
    if (i < n && line[i] == '\t')
      ++i;
  }
}

std::string TransponderCaption(std::string_view freq, std::string_view polarity,
                               std::string_view symbolRate) {
  std::string caption;
  caption.reserve(freq.size() + polarity.size() + symbolRate.size() + 2);
  caption.append(freq).append(" ").append(polarity).append(" ").append(symbolRate);
  return caption;
}

namespace {

// Read back as the first field of a line, the name must end where it ends.
bool EndsAsFirstField(std::string_view name) {
  std::string line(name);
  line += "\tx";
  auto fields = SplitFields(line);
  return fields.size() == 2 && fields[0] == name;
}

}  // namespace

NameProblem CheckSatelliteName(std::string_view name) {
  if (name.empty())
    return NameProblem::Empty;
  if (name.find('\t') != std::string_view::npos)
    return NameProblem::Tab;
  if (!EndsAsFirstField(name))
    return NameProblem::UnpairedQuote;
  return NameProblem::None;
}

bool ListLineHoldsName(std::string_view name) {
  // A line end splits the line wherever it stands, quoted or not.
  return !name.empty() &&
         name.find_first_of(std::string_view("\0\r\n", 3)) == std::string_view::npos &&
         EndsAsFirstField(name);
}

namespace {

// Converts one field, naming it in the error when it does not convert.
template <class Convert>
auto InField(Error::LineKind kind, int place, Convert convert) {
  try {
    return convert();
  } catch (Error& e) {
    e.setField({kind, place});
    throw;
  }
}

std::int32_t SatelliteInteger(const std::vector<std::string_view>& f, int place) {
  return InField(Error::LineKind::Satellite, place,
                 [&] { return StrToInt(f[static_cast<std::size_t>(place - 1)]); });
}

}  // namespace

TSatRecord ParseSatelliteFields(const std::vector<std::string_view>& f) {
  TSatRecord sat;
  sat.Name = std::string(f[0]);
  sat.LnbLow = SatelliteInteger(f, 2);
  sat.LnbHigh = SatelliteInteger(f, 3);
  const ListPositionField position = SplitListPosition(f[3]);
  sat.Longitude =
      InField(Error::LineKind::Satellite, 4, [&] { return DecimalTimesTen(position.Longitude); });
  sat.West = position.West ? 1 : 0;
  sat.Tone22k = SatelliteInteger(f, 5);
  sat.ModeOrBand = SatelliteInteger(f, 6);
  sat.Diseqc10Port = SatelliteInteger(f, 7);
  sat.Diseqc11Port = SatelliteInteger(f, 8);
  sat.IfChannel = SatelliteInteger(f, 9);
  sat.CenterFreq = SatelliteInteger(f, 10);
  return sat;
}

TTpRecord ParseTransponderFields(const std::vector<std::string_view>& f) {
  TTpRecord tp;
  tp.Caption = TransponderCaption(f[0], f[2], f[1]);
  const auto integer = [&](int place) {
    return InField(Error::LineKind::Transponder, place,
                   [&] { return StrToInt(f[static_cast<std::size_t>(place - 1)]); });
  };
  tp.Freq = integer(1);
  tp.SymbolRate = integer(2);
  tp.Polarity = f[2].front() == 'H' ? 1 : 0;
  return tp;
}

SatelliteTree ParseChannelLines(std::span<const std::string_view> lines, int firstLineNumber,
                                std::vector<SkippedLine>* skipped, NodeLines* nodeLines) {
  ChannelLineParser parser(firstLineNumber, skipped, nodeLines);
  for (std::string_view line : lines)
    parser.add(line);
  return parser.finish();
}

void ParseRemainingLines(LineReader& reader, ChannelLineParser& parser, ListSlicer* slicer) {
  // Read whole, a file that cannot be read fails as unreadable, even past
  // a line that does not convert; a read error is thrown where it comes.
  const auto drainedFirst = [&](const auto& add) {
    try {
      return add();
    } catch (const Error&) {
      reader.drain();
      throw;
    }
  };
  for (;;) {
    if (slicer != nullptr && drainedFirst([&] { return slicer->addPiece(reader, parser); })) {
      reader.readMore();  // while the slices are read
      continue;
    }
    // Plain transponder lines straight from what was read; the others, and
    // those cut by the end of a piece, one by one.
    reader.skip(parser.addPlainLines(reader.unread()));
    const std::optional<std::string_view> line = reader.next(parser.nextLineNumber());
    if (!line)
      break;
    drainedFirst([&] {
      if (slicer != nullptr)
        slicer->finish(parser);
      parser.add(*line);
    });
  }
  if (slicer != nullptr)
    drainedFirst([&] { slicer->finish(parser); });
  reader.drain();
}

SatelliteTree ParseChannelLines(LineReader& reader, int firstLineNumber,
                                std::vector<SkippedLine>* skipped, NodeLines* nodeLines,
                                std::optional<NulStop>* nul) {
  ChannelLineParser parser(firstLineNumber, skipped, nodeLines);
  ParseRemainingLines(reader, parser);
  if (nul != nullptr)
    *nul = reader.nulStop(parser.nextLineNumber());
  return parser.finish();
}

std::optional<DeviceModel> ReadListModel(LineReader& reader, std::string* firstLine) {
  const std::optional<std::string_view> first = reader.next(1);
  if (!first) {
    reader.drain();
    throw Error("List index out of bounds (0)");
  }
  std::optional<DeviceModel> model = CheckModel(*first);
  if (!model) {
    if (firstLine != nullptr)
      *firstLine = first->substr(0, 256);
    reader.drain();
  }
  return model;
}

DeviceModel ReadKnownModel(LineReader& reader) {
  std::string firstLine;
  std::optional<DeviceModel> model = ReadListModel(reader, &firstLine);
  if (!model)
    throw UnknownModelError(firstLine);
  return *model;
}

ChannelList LoadChannelList(const std::string& path, NodeLines* nodeLines) {
  LineReader reader(path);
  ChannelList list;
  list.Model = ReadKnownModel(reader);
  list.Tree = ParseChannelLines(reader, 2, &list.Skipped, nodeLines, &list.Nul);
  return list;
}

}  // namespace orbilog
