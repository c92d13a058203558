// Made by field_rules.cpp, satellite_rules.cpp and transponder_rules.cpp, one per group.
//
// The rules behind Checker, one function per group of findings. Private to
// the check library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "check.h"
#include "rules/mode_or_band.h"
#include "rules/tuner.h"

namespace orbilog::check {

inline constexpr std::int32_t kMaxLongitude = 1800;  // tenths of a degree

using orbilog::kBandC;
using orbilog::kBandKu;
using orbilog::kModeDiseqc;
using orbilog::kModeUnicableA;
using orbilog::kModeUnicableB;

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

// The findings themselves, kept out of line: they are the rare case.
void ReportWidth(Report& report, int node, const char* field, std::int32_t value,
                 std::uint32_t stored);
void ReportIndex(Report& report, int node, const char* field, std::int32_t value, std::int32_t max);

// image-value for one field of the node (-1 the satellite). Inline, as it
// runs for every field of every transponder.
inline void CheckWidth(Report& report, int node, const char* field, std::int32_t value,
                       Width width) {
  const std::uint32_t stored = width == Width::Word ? StoredWord(value) : StoredByte(value);
  if (static_cast<std::int64_t>(stored) != value && report.wants(CheckCode::ImageValue))
    ReportWidth(report, node, field, value, stored);
}

// index for one field that picks from a list of 0 to max.
inline void CheckIndex(Report& report, int node, const char* field, std::int32_t value,
                       std::int32_t max) {
  if ((value < 0 || value > max) && report.wants(CheckCode::Index))
    ReportIndex(report, node, field, value, max);
}

// lnb-unset, position, index, image-value, image-transponders, image-name,
// band-type and unicable of the satellite itself.
void CheckSatelliteRecord(const SatNode& sat, const SatelliteFacts& facts, Report& report);

// if-range, symbol-rate, index, image-value, duplicate and same-frequency
// of every transponder of sat; seen is the scratch set for the last two.
void CheckTransponders(const SatNode& sat, const SatelliteFacts& facts, Report& report,
                       SeenSet& seen);

}  // namespace orbilog::check
