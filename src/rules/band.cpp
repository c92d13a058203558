/*
 * Finds bands by holding frequencies in MHz against two limits. BandOf tries the LNB's oscillators
 * first and counts transponders only when these say nothing, sorting each by BandOfFrequency. No
 * state is kept between calls.
 */
#include "band.h"

#include "lnb.h"

namespace orbilog {

BandRange DownlinkRange(Band band) {
  switch (band) {
    case Band::C:
      return {3400, 4200};
    case Band::Ka:
      return {17300, 22200};
    case Band::Ku:
      break;
  }
  return {10700, 12750};
}

const char* BandName(Band band) {
  switch (band) {
    case Band::C:
      return "C";
    case Band::Ka:
      return "Ka";
    case Band::Ku:
      break;
  }
  return "Ku";
}

Band BandOfFrequency(std::int32_t mhz) {
  if (mhz < kCBandLimit)
    return Band::C;
  return mhz >= kKaBandLimit ? Band::Ka : Band::Ku;
}

std::optional<Band> BandOfLnb(const TSatRecord& sat) {
  if (LnbUnset(sat))
    return std::nullopt;
  const LocalOscillators los = OscillatorsOf(sat);
  // One oscillator outside a band clears that band's flag: 5150 with 9750 clears both, which
  // leaves Ku. At least one oscillator is counted, so the two flags can't both stay true.
  bool allC = true, allKa = true;
  for (int i = 0; i < los.Count; ++i) {
    allC = allC && los.Lo[i] < kCBandLimit;
    allKa = allKa && los.Lo[i] >= kKaBandLimit;
  }
  return allC ? Band::C : allKa ? Band::Ka : Band::Ku;
}

namespace {

const TTpRecord& RecordOf(const TTpRecord& tp) {
  return tp;
}

// This pair of overloads lets MostHeld count plain records and tree nodes with the same code.
const TTpRecord& RecordOf(const TpNode& tp) {
  return tp.Record;
}

template <typename Transponder>
Band MostHeld(const std::vector<Transponder>& tps) {
  std::size_t count[3] = {0, 0, 0};
  for (const Transponder& tp : tps)
    ++count[static_cast<int>(BandOfFrequency(RecordOf(tp).Freq))];
  const std::size_t c = count[static_cast<int>(Band::C)];
  const std::size_t ku = count[static_cast<int>(Band::Ku)];
  const std::size_t ka = count[static_cast<int>(Band::Ka)];
  // Both comparisons are strict, so 3 C, 3 Ka and 1 Ku transponders give Ku, though it holds the
  // fewest.
  if (c > ku && c > ka)
    return Band::C;
  return ka > ku && ka > c ? Band::Ka : Band::Ku;
}

}  // namespace

Band BandOfTransponders(const std::vector<TTpRecord>& tps) {
  return MostHeld(tps);
}

Band BandOfTransponders(const std::vector<TpNode>& tps) {
  return MostHeld(tps);
}

Band BandOf(const SatNode& sat) {
  if (const std::optional<Band> lnb = BandOfLnb(sat.Record))
    return *lnb;
  return BandOfTransponders(sat.Children);
}

}  // namespace orbilog
