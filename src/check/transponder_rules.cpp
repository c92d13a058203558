// The rules of a satellite's transponders.
#include "message_text.h"
#include "rules.h"

namespace orbilog::check {
namespace {

// Called only when no oscillator brings the frequency into range, so the nearest IF it quotes lies
// outside the range as well.
void ReportIntermediateFrequency(int row, const TTpRecord& tp, const SatelliteFacts& facts,
                                 Report& report) {
  report.add(row, CheckCode::IfRange,
             "Frequency " + std::to_string(tp.Freq) + " MHz with LO " + LoText(facts.Los) +
                 " gives no IF in the tuner's " + RangeText(kTunerIfMin, kTunerIfMax) +
                 " MHz (nearest " + std::to_string(NearestIf(tp.Freq, facts.Los)) + " MHz)");
}

void ReportSymbolRate(int row, const TTpRecord& tp, Report& report) {
  report.add(row, CheckCode::SymbolRate,
             "Symbol rate " + std::to_string(tp.SymbolRate) + " kS/s is outside the tuner's " +
                 RangeText(kSymbolRateMin, kSymbolRateMax) + " kS/s");
}

std::string FrequencyText(const TTpRecord& tp) {
  return "Frequency " + std::to_string(tp.Freq) + " MHz " + PolarityText(tp.Polarity);
}

std::string RateText(const TTpRecord& tp) {
  return "symbol rate " + std::to_string(tp.SymbolRate) + " kS/s";
}

// duplicate or same-frequency, as wanted, of the transponder at row.
void ReportRepeat(int row, const TTpRecord& tp, SeenSet::Earlier earlier, const SatNode& sat,
                  Report& report) {
  // CheckTransponders comes here when either code is wanted, so each kind is tested against its
  // own code. A duplicate is not reported as same-frequency when only that code is wanted.
  if (earlier.What == SeenSet::Repeat::Duplicate && report.wants(CheckCode::Duplicate)) {
    report.add(row, CheckCode::Duplicate,
               FrequencyText(tp) + " with " + RateText(tp) + " is already on this satellite");
  } else if (earlier.What == SeenSet::Repeat::SameFrequency &&
             report.wants(CheckCode::SameFrequency)) {
    // For this kind earlier.Row is the first row at the frequency and polarisation, so if three
    // rows share them without being duplicates, both later ones quote the rate of the first.
    report.add(row, CheckCode::SameFrequency,
               FrequencyText(tp) + " is already on this satellite with " +
                   RateText(sat.Children[earlier.Row].Record) + "; only one of them will lock");
  }
}

// Every test inline, every message out of line: this runs for each of a
// million transponders.
inline void CheckTransponder(int row, const TTpRecord& tp, const SatelliteFacts& facts,
                             Report& report) {
  // With both oscillators 0 the IF would be the frequency itself and nearly every row could be
  // reported, so an unset LNB skips the test; CheckLnb reports it instead.
  if (!facts.LnbUnset && !ReachesTuner(tp.Freq, facts.Los) && report.wants(CheckCode::IfRange))
    ReportIntermediateFrequency(row, tp, facts, report);
  if ((tp.SymbolRate < kSymbolRateMin || tp.SymbolRate > kSymbolRateMax) &&
      report.wants(CheckCode::SymbolRate))
    ReportSymbolRate(row, tp, report);
  CheckIndex(report, row, "Polarity", tp.Polarity, 1);
  // Frequencies above 65535 do not fit a word: 70000 is reported as stored as 4464.
  CheckWidth(report, row, "Frequency", tp.Freq, Width::Word);
  CheckWidth(report, row, "Symbol rate", tp.SymbolRate, Width::Word);
  CheckWidth(report, row, "Polarity", tp.Polarity, Width::Byte);
}

}  // namespace

void CheckTransponders(const SatNode& sat, const SatelliteFacts& facts, Report& report,
                       SeenSet& seen) {
  const bool repeats = report.wants(CheckCode::Duplicate) || report.wants(CheckCode::SameFrequency);
  // Must come before the first add: it drops the rows of the previous satellite and makes the
  // table large enough that a probe always meets a free slot.
  if (repeats)
    seen.reset(sat.Children.size());
  for (std::size_t i = 0; i < sat.Children.size(); ++i) {
    const int row = static_cast<int>(i);
    const TTpRecord& tp = sat.Children[i].Record;
    // Runs before the repeat check so that the findings of a row stay in the order of CheckCode.
    CheckTransponder(row, tp, facts, report);
    if (repeats) {
      // Each row is added even if its own finding is not wanted, because later rows are compared
      // with it.
      const SeenSet::Earlier earlier = seen.add(sat.Children, i);
      if (earlier.What != SeenSet::Repeat::None)
        ReportRepeat(row, tp, earlier, sat, report);
    }
  }
}

}  // namespace orbilog::check
