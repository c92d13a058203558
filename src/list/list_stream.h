// A list file read satellite by satellite, for a command that looks at one
// satellite at a time (a check, the image) and so need never hold the
// whole list: what it holds is one satellite and one piece of the file.
//
// The satellites, their rows and lines, the lines passed over and the NUL
// are exactly what LoadChannelList gives for the same file, in the same
// order; a test holds the two together over every list the tests have.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "channel_list.h"

namespace orbilog {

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
StreamedList StreamChannelList(const std::string& path, ListReceiver& receiver);

}  // namespace orbilog
