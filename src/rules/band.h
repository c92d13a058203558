// Which band a satellite is of, C, Ku or Ka: one rule for the chart and the
// orbit's colours, import and its merge, the update's grouping, the checks
// and the import chooser, so that a satellite is of one band everywhere.
//
// A set LNB decides: C when every oscillator is below kCBandLimit, Ka when
// every one is from kKaBandLimit up, else Ku (a Ku oscillator beside a Ka
// one is a Ku LNB, as is a C one beside a Ku one). An LNB of 0 and 0 says
// nothing, so the transponders decide: the band that holds more of them
// than each other band does; Ku on a tie and for none, the band of the
// universal LNB these receivers start with.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/satellite_tree.h"

namespace orbilog {

enum class Band { C, Ku, Ka };

// The two limits lie in the gaps of the downlink bands (C 3400-4200 MHz,
// extended to 4800; Ku 10700-12750; Ka 17300-22200), and they part the
// LNBs' oscillators the same way: C LNBs have 5150 or 5750, Ku ones 9750
// to 11475, Ka ones 18250 to 21200.
inline constexpr std::int32_t kCBandLimit = 6000;    // MHz: below it C
inline constexpr std::int32_t kKaBandLimit = 17000;  // MHz: from it Ka

struct BandRange {
  std::int32_t Low = 0;  // MHz, both ends in the band
  std::int32_t High = 0;
};

// The band's downlink frequencies, as the chart's axis shows them and as
// import sets an LNB for.
BandRange DownlinkRange(Band band);

// "C", "Ku" or "Ka".
const char* BandName(Band band);

Band BandOfFrequency(std::int32_t mhz);

// The LNB's band; none when both its values are 0.
std::optional<Band> BandOfLnb(const TSatRecord& sat);

// The band holding more of the transponders than each other band; Ku on a
// tie and for none.
Band BandOfTransponders(const std::vector<TTpRecord>& tps);
Band BandOfTransponders(const std::vector<TpNode>& tps);

// The LNB's band, or with none set the transponders'.
Band BandOf(const SatNode& sat);

}  // namespace orbilog
