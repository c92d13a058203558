// Made by list_slices.cpp.
//
// A piece of a list read on several threads at once. What a line is hangs
// on the line alone (ten fields make a satellite), so a piece can be cut
// at satellite lines into slices that each hold whole satellites, and each
// slice read by a parser of its own into a ListPart. The lines before the
// first cut, which may belong to a satellite begun in the piece before,
// and those from the last cut on, which may go on into the next piece,
// stay with the reading thread's parser.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "channel_line_parser.h"
#include "list_stream.h"
#include "platform/error.h"
#include "work_crew.h"

namespace orbilog {

class LineReader;

// Parses text, whole lines each with its line end, line by line.
void AddLines(ChannelLineParser& parser, std::string_view text);

class ListSlicer {
 public:
  // One slice a part, each read on a thread of its own.
  explicit ListSlicer(std::vector<std::unique_ptr<ListPart>> parts);

  // Takes back the slices being read, in order, through parser; throws the
  // first Error of their lines in file order, with its line. To be called
  // before parser takes any line after them.
  void finish(ChannelLineParser& parser);

  // Where what reader has read and not yet given holds enough whole
  // satellites: takes back the slices before (finish()), takes the lines
  // up to the first satellite line through parser, and starts reading the
  // satellites up to the last satellite line in slices. reader then stands
  // at that line, in a buffer of its own, so that the caller may read on
  // while the slices are read. False, with nothing taken but the slices
  // before, where it does not hold enough.
  bool addPiece(LineReader& reader, ChannelLineParser& parser);

 private:
  struct Slice {
    std::string_view Text;
    int Lines = 0;
    std::size_t Satellites = 0;
    std::optional<Error> Failure;
  };

  void readSlice(std::size_t index);

  std::vector<std::unique_ptr<ListPart>> parts_;
  std::vector<Slice> slices_;
  std::string spare_;  // the buffer the slices being read stand in
  bool reading_ = false;
  std::function<void(std::size_t)> job_;
  // Last, so that it stops before what its jobs use goes; started with the
  // first piece worth cutting.
  std::optional<WorkCrew> crew_;
};

}  // namespace orbilog
