// The rules of a satellite's transponders.
#include "message_text.h"
#include "rules.h"

namespace orbilog::check {
namespace {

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

void ReportDuplicate(int row, const TTpRecord& tp, Report& report) {
  report.add(row, CheckCode::Duplicate,
             "Frequency " + std::to_string(tp.Freq) + " MHz " + PolarityText(tp.Polarity) +
                 " is already on this satellite");
}

// Every test inline, every message out of line: this runs for each of a
// million transponders.
inline void CheckTransponder(int row, const TTpRecord& tp, const SatelliteFacts& facts,
                             Report& report) {
  if (!facts.LnbUnset && !ReachesTuner(tp.Freq, facts.Los) && report.wants(CheckCode::IfRange))
    ReportIntermediateFrequency(row, tp, facts, report);
  if ((tp.SymbolRate < kSymbolRateMin || tp.SymbolRate > kSymbolRateMax) &&
      report.wants(CheckCode::SymbolRate))
    ReportSymbolRate(row, tp, report);
  CheckIndex(report, row, "Polarity", tp.Polarity, 1);
  CheckWidth(report, row, "Frequency", tp.Freq, Width::Word);
  CheckWidth(report, row, "Symbol rate", tp.SymbolRate, Width::Word);
  CheckWidth(report, row, "Polarity", tp.Polarity, Width::Byte);
}

}  // namespace

void CheckTransponders(const SatNode& sat, const SatelliteFacts& facts, Report& report,
                       SeenSet& seen) {
  const bool duplicates = report.wants(CheckCode::Duplicate);
  if (duplicates)
    seen.reset(sat.Children.size());
  int row = 0;
  for (const TpNode& tp : sat.Children) {
    CheckTransponder(row, tp.Record, facts, report);
    if (duplicates && !seen.insert(IdentityOf(tp.Record)))
      ReportDuplicate(row, tp.Record, report);
    ++row;
  }
}

}  // namespace orbilog::check
