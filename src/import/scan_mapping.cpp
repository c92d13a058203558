// Scan-table values into the editor's records.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "list/channel_list.h"
#include "list/safe_name.h"
#include "platform/error.h"
#include "rules/lnb.h"
#include "rules/polarity.h"
#include "scan_mapping.h"

namespace orbilog {
namespace {

constexpr std::size_t kNameLength = 15;  // what the editor takes
constexpr std::size_t kImageTransponders = 192;

std::string Tenths(std::int64_t thousandths) {
  return std::to_string(thousandths / 1000) + "." + std::to_string(thousandths % 1000 / 100);
}

// kHz to MHz (or symbols to kilosymbols), to the nearest whole unit. A
// hostile table may hold a value near the type's end, where adding the half
// first would overflow.
std::int64_t Thousands(std::int64_t value) {
  if (value > std::numeric_limits<std::int64_t>::max() - 500)
    return value / 1000 + (value % 1000 >= 500 ? 1 : 0);
  return (value + 500) / 1000;
}

// Whether the rounding kept the value whole; a rounded value too large to
// scale back cannot have.
bool Whole(std::int64_t rounded, std::int64_t value) {
  return rounded <= std::numeric_limits<std::int64_t>::max() / 1000 && rounded * 1000 == value;
}

std::string QuotedName(const std::string& name) {
  return "\"" + QuoteForMessage(name, kTerminalQuoteLimit, true) + "\"";
}

std::string FitName(std::string name, const ScanSatellite& sat, ImportWarnings& warnings) {
  if (name.size() > kNameLength) {
    warnings.push_back({sat.Where, "name " + QuotedName(name) + " cut to " +
                                       std::to_string(kNameLength) + " characters"});
    name.resize(kNameLength);
  }
  SafeName safe = MakeSafeName(name);
  for (NameFix fix : safe.Fixes) {
    if (fix == NameFix::Empty)
      warnings.push_back({sat.Where, "satellite without a name, called \"No Name\""});
    else
      warnings.push_back({sat.Where, "name " + QuotedName(name) + " " + DescribeNameFix(fix)});
  }
  return safe.Name;
}

std::optional<TTpRecord> MapTransponder(const ScanTransponder& in, ImportWarnings& warnings) {
  std::int64_t mhz = in.FrequencyKhz;
  if (in.FrequencyKhz < 100000) {
    warnings.push_back(
        {in.Where, "frequency " + std::to_string(in.FrequencyKhz) + " taken as MHz already"});
  } else {
    mhz = Thousands(in.FrequencyKhz);
    if (!Whole(mhz, in.FrequencyKhz)) {
      warnings.push_back({in.Where, "frequency " + Tenths(in.FrequencyKhz) + " MHz rounded to " +
                                        std::to_string(mhz)});
    }
  }
  std::int64_t ksps = Thousands(in.SymbolRate);
  if (!Whole(ksps, in.SymbolRate)) {
    warnings.push_back({in.Where, "symbol rate " + Tenths(in.SymbolRate) + " kS/s rounded to " +
                                      std::to_string(ksps)});
  }
  const std::int64_t limit = std::numeric_limits<std::int32_t>::max();
  if (mhz <= 0 || ksps <= 0 || mhz > limit || ksps > limit) {
    warnings.push_back({in.Where, "frequency or symbol rate out of range, skipped"});
    return std::nullopt;
  }
  char pol = in.Polarization;
  if (pol == 'L' || pol == 'R') {
    char linear = pol == 'L' ? 'H' : 'V';
    warnings.push_back(
        {in.Where, std::string("circular polarization ") + pol + " taken as " + linear});
    pol = linear;
  }
  TTpRecord tp = NewTpRecord();
  tp.Freq = static_cast<std::int32_t>(mhz);
  tp.SymbolRate = static_cast<std::int32_t>(ksps);
  tp.Polarity = pol == 'H' ? 1 : 0;
  tp.Caption = TransponderCaption(std::to_string(tp.Freq), PolarityLetter(tp.Polarity),
                                  std::to_string(tp.SymbolRate));
  return tp;
}

// The usual Ka band LNB's one oscillator.
constexpr std::int32_t kKaLnb = 21200;

bool AllIn(const std::vector<TTpRecord>& tps, Band band) {
  const BandRange range = DownlinkRange(band);
  return std::all_of(tps.begin(), tps.end(), [&](const TTpRecord& tp) {
    return tp.Freq >= range.Low && tp.Freq <= range.High;
  });
}

// The RX5173K keeps the band type where the others keep the DiSEqC mode.
constexpr std::int32_t kCBandType = 0, kKuBandType = 1;

// Each band's usual LNB: a universal one for Ku, the single oscillator of a
// C or a Ka one.
void SetLnbFor(TSatRecord& sat, Band band) {
  switch (band) {
    case Band::C:
      sat.LnbLow = sat.LnbHigh = 5150;
      return;
    case Band::Ka:
      sat.LnbLow = sat.LnbHigh = kKaLnb;
      return;
    case Band::Ku:
      break;
  }
  SetUniversalLnb(sat);
}

std::string LnbText(const TSatRecord& sat) {
  return sat.LnbLow == sat.LnbHigh
             ? std::to_string(sat.LnbLow)
             : std::to_string(sat.LnbLow) + " and " + std::to_string(sat.LnbHigh);
}

// The band of the satellite a source makes: that of its transponders as
// import maps them; for one without any, the band its name says, Ku where
// it says none.
Band BandOfSource(const ScanSatellite& in, const std::vector<TTpRecord>& mapped) {
  return mapped.empty() ? in.Band.value_or(Band::Ku) : BandOfTransponders(mapped);
}

}  // namespace

// The LNB and the band type follow BandOfSource, so that the satellite made
// is of the band its source was merged and grouped by.
void SetBand(TSatRecord& sat, const std::vector<TTpRecord>& tps, const ScanSatellite& in,
             DeviceModel model, ImportWarnings& warnings) {
  const Band band = BandOfSource(in, tps);
  SetLnbFor(sat, band);
  // The RX5173K knows C and Ku alone; a Ka satellite has a Ku band type.
  if (model == DeviceModel::RX5173K)
    sat.ModeOrBand = band == Band::C ? kCBandType : kKuBandType;
  const bool ka = AllIn(tps, Band::Ka) && !tps.empty();
  // A name that says Ka band must be borne out by the frequencies.
  const bool oneBand = in.Band == Band::Ka ? ka : AllIn(tps, Band::C) || AllIn(tps, Band::Ku) || ka;
  if (oneBand)
    return;
  std::string message = "satellite " + QuotedName(sat.Name) +
                        " has transponders outside one band; LNB set to " + LnbText(sat);
  if (model == DeviceModel::RX5173K) {
    message += sat.ModeOrBand == kCBandType ? "; band type C, as most of its transponders"
                                            : "; band type Ku, as most of its transponders";
  }
  warnings.push_back({in.Where, message});
}

// Mapping the source once more costs little and keeps its warnings out.
Band SourceBand(const ScanSatellite& in) {
  std::vector<TTpRecord> tps;
  SeenTransponders seen;
  ImportWarnings ignored;
  AppendMapped(in, seen, tps, ignored);
  return BandOfSource(in, tps);
}

PositionBand SourcePositionBand(const ScanSatellite& in) {
  return {in.Position, SourceBand(in)};
}

void AppendMapped(const ScanSatellite& in, SeenTransponders& seen, std::vector<TTpRecord>& tps,
                  ImportWarnings& warnings) {
  for (const ScanTransponder& raw : in.Transponders) {
    auto tp = MapTransponder(raw, warnings);
    if (!tp)
      continue;
    if (!seen.insert(IdentityOf(*tp)).second) {
      warnings.push_back({raw.Where, "duplicate transponder " + tp->Caption.str() + " dropped"});
      continue;
    }
    tps.push_back(std::move(*tp));
  }
}

TSatRecord NamedSatellite(const ScanSatellite& in, ImportWarnings& warnings) {
  TSatRecord sat;
  sat.Name = FitName(in.Name, in, warnings);
  sat.Longitude = std::abs(in.Position);
  sat.West = in.Position < 0 ? 1 : 0;
  return sat;
}

void WarnImageLimit(const ScanSatellite& in, const TSatRecord& sat, std::size_t transponders,
                    ImportWarnings& warnings) {
  if (transponders > kImageTransponders) {
    warnings.push_back({in.Where, "satellite " + QuotedName(sat.Name) + " has " +
                                      std::to_string(transponders) +
                                      " transponders; the receiver image takes 192"});
  }
}

void AddToTree(const std::vector<ScanSatellite>& satellites, SatelliteTree& tree,
               ImportWarnings& warnings, DeviceModel model, const std::vector<std::int32_t>* only) {
  for (const ScanSatellite& in : satellites) {
    if (only && std::find(only->begin(), only->end(), in.Position) == only->end())
      continue;
    TSatRecord sat = NamedSatellite(in, warnings);
    std::vector<TTpRecord> tps;
    SeenTransponders seen;
    AppendMapped(in, seen, tps, warnings);
    SetBand(sat, tps, in, model, warnings);
    WarnImageLimit(in, sat, tps.size(), warnings);
    SatNode& node = tree.appendSatellite(std::move(sat));
    for (TTpRecord& tp : tps)
      tree.appendTransponder(node, std::move(tp));
  }
}

}  // namespace orbilog
