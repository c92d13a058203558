/*
 * Lays a satellite's transponders out as bars on a frequency axis and converts between frequencies
 * and pixels. LayOutChart starts from the band's downlink range, widens it as it builds the bars,
 * and only then works out what the LNB reaches, since that is clipped to the final axis. ChartX,
 * ChartFrequency and BarAt work on the finished chart and agree with each other when given the
 * same width.
 */
#include "band_chart.h"

#include <algorithm>
#include <cmath>

#include "rules/lnb.h"
#include "rules/polarity.h"
#include "rules/tuner.h"

namespace orbilog {
namespace {

FrequencyRange AxisOf(Band band) {
  const BandRange range = DownlinkRange(band);
  return {static_cast<double>(range.Low), static_cast<double>(range.High)};
}

void AddReach(double low, double high, const FrequencyRange& axis,
              std::vector<FrequencyRange>& ranges) {
  low = std::max(low, axis.Low);
  high = std::min(high, axis.High);
  // Strict, so a range outside the axis, or one that only touches its end, adds nothing.
  if (low < high)
    ranges.push_back({low, high});
}

std::vector<FrequencyRange> Reachable(const TSatRecord& sat, const FrequencyRange& axis) {
  std::vector<FrequencyRange> ranges;
  if (LnbUnset(sat))
    return ranges;
  const LocalOscillators los = OscillatorsOf(sat);
  for (int i = 0; i < los.Count; ++i) {
    const double lo = los.Lo[i];
    const auto ifMin = static_cast<double>(kTunerIfMin);
    const auto ifMax = static_cast<double>(kTunerIfMax);
    // The IF is |Freq - LO|, so each oscillator has a window on either side of it: 9750 reaches
    // 10700 to 11900 above and 7600 to 8800 below.
    AddReach(lo + ifMin, lo + ifMax, axis, ranges);
    AddReach(lo - ifMax, lo - ifMin, axis, ranges);
  }
  std::sort(ranges.begin(), ranges.end(),
            [](const FrequencyRange& a, const FrequencyRange& b) { return a.Low < b.Low; });
  std::vector<FrequencyRange> merged;
  for (const FrequencyRange& range : ranges) {
    // With the ranges sorted by their low ends, only the last merged one can meet the next. The
    // max keeps a range nested inside it from shortening it.
    if (!merged.empty() && range.Low <= merged.back().High)
      merged.back().High = std::max(merged.back().High, range.High);
    else
      merged.push_back(range);
  }
  return merged;
}

}  // namespace

BandChart LayOutChart(const SatNode& sat) {
  BandChart chart;
  chart.SatelliteBand = BandOf(sat);
  chart.Axis = AxisOf(chart.SatelliteBand);
  chart.Bars.reserve(sat.Children.size());
  for (std::size_t row = 0; row < sat.Children.size(); ++row) {
    const TTpRecord& tp = sat.Children[row].Record;
    // The rate is in kS/s: 27500 is 27.5 Msym/s, which occupies 37.125 MHz, half of it 18.5625.
    // The absolute value keeps Low below High for a negative rate.
    const double half =
        std::fabs(static_cast<double>(tp.SymbolRate)) / 1000.0 * kOccupiedPerSymbol / 2.0;
    ChartBar bar{row, {tp.Freq - half, tp.Freq + half}, IsHorizontal(tp.Polarity)};
    chart.Axis.Low = std::min(chart.Axis.Low, bar.Span.Low);
    chart.Axis.High = std::max(chart.Axis.High, bar.Span.High);
    chart.Bars.push_back(bar);
  }
  chart.Reachable = Reachable(sat.Record, chart.Axis);
  if (IsUniversalLnb(sat.Record))
    chart.Switch = kUniversalSwitch;
  return chart;
}

double ChartX(const BandChart& chart, double frequency, double width) {
  return (frequency - chart.Axis.Low) / (chart.Axis.High - chart.Axis.Low) * width;
}

double ChartFrequency(const BandChart& chart, double x, double width) {
  return chart.Axis.Low + x / width * (chart.Axis.High - chart.Axis.Low);
}

std::optional<std::size_t> BarAt(const BandChart& chart, double x, double width, bool horizontal,
                                 double slack) {
  std::optional<std::size_t> found;
  double nearest = 0;
  for (const ChartBar& bar : chart.Bars) {
    if (bar.Horizontal != horizontal)
      continue;
    const double left = ChartX(chart, bar.Span.Low, width) - slack;
    const double right = ChartX(chart, bar.Span.High, width) + slack;
    if (x < left || x > right)
      continue;
    // The slack was added equally on both sides, so this midpoint is still the bar's centre. At
    // equal distances the earlier bar stays.
    const double distance = std::fabs(x - (left + right) / 2.0);
    if (!found || distance < nearest) {
      found = bar.Transponder;
      nearest = distance;
    }
  }
  return found;
}

}  // namespace orbilog
