// The rules behind Checker, one function per group of findings. Private to
// the check library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "check.h"
#include "tuner.h"

namespace orbilog::check {

// Where the rules of one satellite put their findings.
class Report {
 public:
  Report(std::vector<Finding>& findings, std::size_t satellite, CodeSet codes)
      : findings_(findings), satellite_(satellite), codes_(codes) {}

  bool wants(CheckCode code) const { return codes_.has(code); }
  void add(int transponder, CheckCode code, std::string message, std::size_t count = 1) {
    findings_.push_back({satellite_, transponder, code, std::move(message), count});
  }

 private:
  std::vector<Finding>& findings_;
  std::size_t satellite_;
  CodeSet codes_;
};

// What the transponder rules need of their satellite, worked out once.
struct SatelliteFacts {
  DeviceModel Model;
  LocalOscillators Los;
  bool LnbUnset;
};

// The image keeps the low 16 bits of a word field and the low 8 bits of a
// byte field, as the image builder writes them.
inline std::uint32_t StoredWord(std::int32_t value) {
  return static_cast<std::uint32_t>(value) & 0xFFFF;
}
inline std::uint32_t StoredByte(std::int32_t value) {
  return static_cast<std::uint32_t>(value) & 0xFF;
}

enum class Width { Byte, Word };

// image-value for one field of the node (-1 the satellite).
void CheckWidth(Report& report, int node, const char* field, std::int32_t value, Width width);
// index for one field that picks from a list of 0 to max.
void CheckIndex(Report& report, int node, const char* field, std::int32_t value, std::int32_t max);

// lnb-unset, position, index, image-value, image-transponders, image-name,
// band-type and unicable of the satellite itself.
void CheckSatelliteRecord(const SatNode& sat, const SatelliteFacts& facts, Report& report);

// if-range, symbol-rate, index, image-value of one transponder; duplicate
// is the caller's, which holds the set of those seen.
void CheckTransponderRecord(int row, const TTpRecord& tp, const SatelliteFacts& facts,
                            Report& report);
void ReportDuplicate(int row, const TTpRecord& tp, Report& report);

}  // namespace orbilog::check
