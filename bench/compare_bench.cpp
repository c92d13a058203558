// Comparing two lists of 1 thousand to 1 million lines, the second with a
// transponder in every seven moved by a megahertz, another in every
// eleven gone, and every satellite's LNB changed: the comparison and the
// lines orbilog-cli diff prints. And a list exported to satellites.xml and
// to CSV, and the CSV read back.
#include <benchmark/benchmark.h>

#include <span>

#include "compare/compare_text.h"
#include "compare/list_compare.h"
#include "export/list_export.h"
#include "list/channel_list.h"
#include "list_generator.h"

namespace orbilog::bench {
namespace {

SatelliteTree MakeTree(const std::string& text) {
  std::vector<std::string_view> split = SplitLines(text);
  return ParseChannelLines(std::span(split).subspan(1));
}

SatelliteTree Changed(SatelliteTree tree) {
  for (std::size_t row = 0; row < tree.satelliteCount(); ++row) {
    SatNode& sat = tree.satellite(row);
    sat.Record.LnbHigh += 150;
    std::vector<TpNode> kept;
    for (std::size_t i = 0; i < sat.Children.size(); ++i) {
      if (i % 11 == 5)
        continue;
      kept.push_back(sat.Children[i]);
      if (i % 7 == 3)
        kept.back().Record.Freq += 1;
    }
    sat.Children = std::move(kept);
  }
  return tree;
}

void BM_CompareLists(benchmark::State& state) {
  const std::string text = MakeListText(static_cast<std::size_t>(state.range(0)));
  const SatelliteTree before = MakeTree(text);
  const SatelliteTree after = Changed(MakeTree(text));
  std::size_t lines = 0;
  for (auto _ : state) {
    const ListDifferences differences = CompareLists(before, after);
    lines = DifferenceLines(differences, before, after, DeviceModel::RX2135S).size();
    benchmark::DoNotOptimize(lines);
  }
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_CompareLists)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ExportSatellitesXml(benchmark::State& state) {
  const SatelliteTree tree = MakeTree(MakeListText(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state)
    benchmark::DoNotOptimize(FormatSatellitesXml(tree));
}
BENCHMARK(BM_ExportSatellitesXml)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ExportCsv(benchmark::State& state) {
  const SatelliteTree tree = MakeTree(MakeListText(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state)
    benchmark::DoNotOptimize(FormatListCsv(tree));
}
BENCHMARK(BM_ExportCsv)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ReadCsv(benchmark::State& state) {
  const std::string csv =
      FormatListCsv(MakeTree(MakeListText(static_cast<std::size_t>(state.range(0)))));
  for (auto _ : state)
    benchmark::DoNotOptimize(ReadListCsv(csv));
}
BENCHMARK(BM_ReadCsv)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbilog::bench

BENCHMARK_MAIN();
