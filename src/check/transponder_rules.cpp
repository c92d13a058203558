// The rules of one transponder.
#include "message_text.h"
#include "rules.h"

namespace orbilog::check {
namespace {

void CheckIntermediateFrequency(int row, const TTpRecord& tp, const SatelliteFacts& facts,
                                Report& report) {
  if (!report.wants(CheckCode::IfRange) || facts.LnbUnset || ReachesTuner(tp.Freq, facts.Los))
    return;
  report.add(row, CheckCode::IfRange,
             "Frequency " + std::to_string(tp.Freq) + " MHz with LO " + LoText(facts.Los) +
                 " gives no IF in the tuner's " + RangeText(kTunerIfMin, kTunerIfMax) +
                 " MHz (nearest " + std::to_string(NearestIf(tp.Freq, facts.Los)) + " MHz)");
}

void CheckSymbolRate(int row, const TTpRecord& tp, Report& report) {
  if (!report.wants(CheckCode::SymbolRate) ||
      (tp.SymbolRate >= kSymbolRateMin && tp.SymbolRate <= kSymbolRateMax))
    return;
  report.add(row, CheckCode::SymbolRate,
             "Symbol rate " + std::to_string(tp.SymbolRate) + " kS/s is outside the tuner's " +
                 RangeText(kSymbolRateMin, kSymbolRateMax) + " kS/s");
}

}  // namespace

void CheckTransponderRecord(int row, const TTpRecord& tp, const SatelliteFacts& facts,
                            Report& report) {
  CheckIntermediateFrequency(row, tp, facts, report);
  CheckSymbolRate(row, tp, report);
  CheckIndex(report, row, "Polarity", tp.Polarity, 1);
  CheckWidth(report, row, "Frequency", tp.Freq, Width::Word);
  CheckWidth(report, row, "Symbol rate", tp.SymbolRate, Width::Word);
  CheckWidth(report, row, "Polarity", tp.Polarity, Width::Byte);
}

void ReportDuplicate(int row, const TTpRecord& tp, Report& report) {
  report.add(row, CheckCode::Duplicate,
             "Frequency " + std::to_string(tp.Freq) + " MHz " + PolarityText(tp.Polarity) +
                 " is already on this satellite");
}

}  // namespace orbilog::check
