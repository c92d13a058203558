// Updating the transponders of lists of 1 thousand to 1 million lines, every
// satellite of which has a source: the most an update can have to do.
#include <benchmark/benchmark.h>

#include <span>

#include "list/channel_list.h"
#include "list_generator.h"
#include "update/transponder_update.h"

namespace orbilog::bench {
namespace {

// The generated list's position with a hundred transponders, half of them
// moved by a megahertz, and a few hundred satellites at other positions.
std::vector<ScanSatellite> MakeSources() {
  std::vector<ScanSatellite> sources;
  for (std::int32_t position = -1800; position <= 1800; position += 10) {
    ScanSatellite sat{"Source", position == 190 ? 192 : position, "bench", {}};
    for (std::int64_t i = 1; i <= 100; ++i) {
      sat.Transponders.push_back(
          {(10700 + i + i % 2) * 1000, 27500000, i % 2 ? 'H' : 'V', "bench"});
    }
    sources.push_back(std::move(sat));
  }
  return sources;
}

ChannelList MakeList(const std::string& text) {
  std::vector<std::string_view> split = SplitLines(text);
  ChannelList list;
  list.Tree = ParseChannelLines(std::span(split).subspan(1));
  return list;
}

void BM_UpdateTransponders(benchmark::State& state) {
  const std::string text = MakeListText(static_cast<std::size_t>(state.range(0)));
  const std::vector<ScanSatellite> sources = MakeSources();
  UpdateOptions options;
  options.AddNew = true;
  for (auto _ : state) {
    state.PauseTiming();
    ChannelList list = MakeList(text);
    state.ResumeTiming();
    UpdateResult result = UpdateTransponders(std::move(list), sources, options);
    benchmark::DoNotOptimize(result.Report.Satellites.size());
    state.PauseTiming();
    result = UpdateResult{};  // freeing the tree is no part of the update
    state.ResumeTiming();
  }
}

BENCHMARK(BM_UpdateTransponders)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbilog::bench

BENCHMARK_MAIN();
