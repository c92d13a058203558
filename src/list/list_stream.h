// A list file read satellite by satellite, for a command that looks at one
// satellite at a time (a check, the image) and so need never hold the
// whole list: what it holds is one satellite and one piece of the file.
//
// The satellites, their rows and lines, the lines passed over and the NUL
// are exactly what LoadChannelList gives for the same file, in the same
// order; a test holds the two together over every list the tests have.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "channel_list.h"

namespace orbilog {

// The work on the satellites of one slice of a list, for a receiver whose
// work on a satellite needs nothing of the satellites before it: the part
// does it on a thread of its own, and takeBack() then hands the results to
// its receiver on the reading thread, slice by slice in list order. Lines
// and rows are counted from the slice's start, 0 for its first.
class ListPart {
 public:
  virtual ~ListPart() = default;

  virtual void satellite(const SatNode& sat, const NodeLines& lines) = 0;
  virtual void skipped(const SkippedLine& line, const SatNode* under) = 0;
  // The slice's first line is firstLine of the file and its first
  // satellite the list's row firstRow. Leaves the part empty for the next.
  virtual void takeBack(int firstLine, std::size_t firstRow) = 0;
};

// Told of a list as it is read.
class ListReceiver {
 public:
  virtual ~ListReceiver() = default;

  // The model of the first line, before anything else.
  virtual void model(DeviceModel model) = 0;
  // A satellite with all its transponders, once its last line is read. Its
  // row in the whole list is row; lines holds its file lines as satellite
  // 0 (lines.lineOf(0, tp)). Both are valid only during the call.
  virtual void satellite(const SatNode& sat, std::size_t row, const NodeLines& lines) = 0;
  // A line passed over, once the transponders after it are counted: told
  // after the satellite it stands under (under, which is null where there
  // is none), in file order.
  virtual void skipped(const SkippedLine& line, const SatNode* under) = 0;
  // A part for one thread (asked once the model is told), or nothing for a
  // receiver that takes every satellite on the reading thread.
  virtual std::unique_ptr<ListPart> part() { return nullptr; }
};

// How a list is read: in pieces of PieceSize bytes, each cut into Jobs
// slices read at once where every receiver has parts (one reads the list
// on the reading thread alone).
struct StreamOptions {
  std::size_t PieceSize = 2 << 20;
  std::size_t Jobs = 0;  // 0: as many as the machine runs at once (up to 8)
};

struct StreamedList {
  DeviceModel Model = DeviceModel::RX2135S;
  std::size_t Satellites = 0;
  std::optional<NulStop> Nul;  // where a NUL byte ended the list, if one did
};

// Reads the list file at path as LoadChannelList does, telling receiver of
// it as it goes. Throws the same Errors at the same points; by then the
// receiver has been told of what came before the error, so a caller that
// says nothing of a list that fails holds what it is told until this
// returns.
StreamedList StreamChannelList(const std::string& path, ListReceiver& receiver,
                               StreamOptions options = {});

}  // namespace orbilog
