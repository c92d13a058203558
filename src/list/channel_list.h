// Made by channel_list_reader.cpp and channel_list_writer.cpp: one format, read and written.
//
// The channel list file: a tab-separated text whose first line names the
// receiver model and whose other lines are satellites, each followed by its
// transponders.
//
//   RX2135S\r\n
//   NAME\tLNBLOW\tLNBHIGH\t13.0E\tTONE\tMODE\tD10\tD11\tIF\tCENTER\r\n
//   \tFREQ\tSYMBOLRATE\tV\r\n
//   \r\n                                  (the closing empty line)
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "data/satellite_tree.h"
#include "platform/line_reader.h"

namespace orbilog {

class LineReader;

// Splits text into lines at CR LF, a lone CR or a lone LF; a NUL ends the
// text. A line end at the very end adds no empty line.
std::vector<std::string_view> SplitLines(std::string_view text);

// Splits one line into its fields: a field ends at a TAB, CR, LF or the end;
// a quote character runs the field on to its partner; empty fields are
// dropped. The fields point into line.
std::vector<std::string_view> SplitFields(std::string_view line);
// The same into fields, which is cleared first; saves an allocation a line.
void SplitFields(std::string_view line, std::vector<std::string_view>& fields);

// A line that held fields but neither ten nor three, and so was passed over.
// Its satellite (if it was one) is lost on the next save, so callers tell.
// The transponder lines after it, up to the next satellite or skipped line,
// go under the satellite above it (a satellite skipped for a lost field
// hands them to its neighbour), or are left out when there is none.
struct SkippedLine {
  static constexpr std::size_t kNoSatellite = static_cast<std::size_t>(-1);

  int Line = 0;  // 1-based, in the file
  std::size_t Fields = 0;
  std::size_t Transponders = 0;      // the transponder lines after it
  std::size_t Under = kNoSatellite;  // the row of the satellite they went under

  // Whether the line was a satellite's whose transponders went elsewhere: a
  // line of three fields or fewer was no satellite, and the transponders
  // after it are where they would have been.
  bool movedTransponders() const { return Fields > 3 && Transponders > 0; }
};

// The 1-based file line of every node of a tree just parsed, so that a
// report on a node can name its line. Valid only until the tree changes:
// an edit moves nodes but not these lines. The transponders of a satellite
// on the lines right after it, as in every list this program writes, cost
// nothing; the others' lines are kept in one array in tree order.
struct NodeLines {
  static constexpr std::size_t kFollowing = static_cast<std::size_t>(-1);

  std::vector<int> Satellite;  // by satellite row
  // By satellite row: where its transponders' lines start in Transponder,
  // or kFollowing when they follow the satellite's own line one by one.
  std::vector<std::size_t> FirstTransponder;
  std::vector<int> Transponder;

  // The line of satellite sat (tp -1) or of its transponder tp.
  int lineOf(std::size_t sat, int tp) const {
    if (tp < 0)
      return Satellite[sat];
    const std::size_t first = FirstTransponder[sat];
    return first == kFollowing ? Satellite[sat] + 1 + tp
                               : Transponder[first + static_cast<std::size_t>(tp)];
  }
};

// Parses the lines after the first into a new tree. Ten fields make a
// satellite, three a transponder of the satellite above; other lines are
// skipped, and those that held any field are added to skipped when given.
// The file line of every node is added to nodeLines when given (it should
// be empty). Throws the first conversion Error, with its 1-based file line
// (firstLineNumber is the line number of lines[0]).
SatelliteTree ParseChannelLines(std::span<const std::string_view> lines, int firstLineNumber = 2,
                                std::vector<SkippedLine>* skipped = nullptr,
                                NodeLines* nodeLines = nullptr);
// The same over the lines a reader has still to give, which it then reads
// to the end. A read error goes before a conversion error, as if the file
// had been read whole first. Where a NUL ended the text, nul is set when
// given. Throws LineTooLong with its line.
SatelliteTree ParseChannelLines(LineReader& reader, int firstLineNumber = 2,
                                std::vector<SkippedLine>* skipped = nullptr,
                                NodeLines* nodeLines = nullptr,
                                std::optional<NulStop>* nul = nullptr);

// Reads a list file's first line and gives the model it names, or nullopt
// (after reading a plain file to its end, so that its read errors go
// first), with the start of the line in firstLine when given. Throws Error
// "List index out of bounds (0)" for a file with no first line.
std::optional<DeviceModel> ReadListModel(LineReader& reader, std::string* firstLine = nullptr);

// A satellite line's ten fields and a transponder line's three, converted
// in file order. Throw the first conversion Error.
TSatRecord ParseSatelliteFields(const std::vector<std::string_view>& fields);
TTpRecord ParseTransponderFields(const std::vector<std::string_view>& fields);

// A whole list file loaded: its model, its tree and the lines it passed over.
struct ChannelList {
  DeviceModel Model = DeviceModel::RX2135S;
  SatelliteTree Tree;
  std::vector<SkippedLine> Skipped;
  std::optional<NulStop> Nul;  // where a NUL byte ended the list, if one did
};

// Reads, checks and parses a list file; fills nodeLines when given. Throws
// Error: the read errors, "List index out of bounds (0)" for a file with no
// first line, "Unkown Device Type!: ..." (line 1, see UnknownModelError),
// "line longer than N bytes" and the conversion errors with their lines.
ChannelList LoadChannelList(const std::string& path, NodeLines* nodeLines = nullptr);

// The bytes that WriteChannelList writes.
std::string FormatChannelList(const SatelliteTree& tree, DeviceModel model);

// The lines the list file holds for one satellite and its transponders, and
// for one transponder, each line with its CR LF.
std::string FormatSatelliteLines(const SatNode& sat);
std::string FormatTransponderLine(const TTpRecord& tp);

// Writes the tree as a list file, whole or not at all.
void WriteChannelList(const SatelliteTree& tree, DeviceModel model, const std::string& path);

// Why the editor refuses a satellite name, if it does: the editor takes no
// TAB at all, though a list reads one back within quotes.
enum class NameProblem { None, Empty, Tab, UnpairedQuote };
NameProblem CheckSatelliteName(std::string_view name);

// Whether a list file reads name back as it is as a satellite's name: it is
// not empty, holds no NUL (which ends the list) and ends where it ends as
// the first field of a line (so no CR or LF, no TAB outside a pair of
// quotes, no quote without its partner).
bool ListLineHoldsName(std::string_view name);

// Whether the satellite's line is no longer than the list reader takes
// (LineReader::kMaxLineBytes without its line end).
bool FitsListLine(const TSatRecord& sat);

// A transponder's caption from the texts of its fields: "3000 V 1000".
std::string TransponderCaption(std::string_view freq, std::string_view polarity,
                               std::string_view symbolRate);

}  // namespace orbilog
