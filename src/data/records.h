// The satellite and transponder records and the receiver models.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "compact_text.h"

namespace orbilog {

inline constexpr std::int32_t kSatelliteKind = 0;
inline constexpr std::int32_t kTransponderKind = 1;

// One satellite. Numbers hold exactly what was typed or read: no unit is
// ever converted. Index fields may hold any integer, -1 included.
struct TSatRecord {
  std::int32_t Kind = kSatelliteKind;
  std::string Name;  // 8-bit bytes, never converted
  std::int32_t LnbLow = 0;
  std::int32_t LnbHigh = 0;
  std::int32_t Longitude = 0;  // tenths of a degree
  std::int32_t West = 0;       // 0 east, 1 west
  std::int32_t Tone22k = 0;
  std::int32_t ModeOrBand = 0;  // DiSEqC mode, or band type on RX5173K
  std::int32_t Diseqc10Port = 0;
  std::int32_t Diseqc11Port = 0;
  std::int32_t IfChannel = 0;
  std::int32_t CenterFreq = 0;

  friend bool operator==(const TSatRecord&, const TSatRecord&) = default;
};

// One transponder. Caption is its display text, rebuilt by whoever fills
// the numbers: frequency, polarity letter and symbol rate.
struct TTpRecord {
  std::int32_t Kind = kTransponderKind;
  CompactText Caption;
  std::int32_t Freq = 0;
  std::int32_t SymbolRate = 0;
  std::int32_t Polarity = 0;  // 0 V, 1 H

  friend bool operator==(const TTpRecord&, const TTpRecord&) = default;
};
// A million of them open at once: keep them at 32 bytes.
static_assert(sizeof(TTpRecord) == 32);

TSatRecord NewSatRecord();
TTpRecord NewTpRecord();

// The receiver models, in their fixed order.
enum class DeviceModel { RX2135S = 0, RX4357S = 1, RX5173K = 2 };
inline constexpr int kDeviceModelCount = 3;

const char* ModelId(DeviceModel model);

// Maps a list file's first line to its model. The comparison is exact and
// takes the whole line: "RX2135S " names no model.
std::optional<DeviceModel> CheckModel(std::string_view firstLine);

}  // namespace orbilog
