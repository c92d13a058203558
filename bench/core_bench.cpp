// Reading, parsing, writing and converting lists of 1 thousand to 1 million
// lines, against the floor of reading the same file and finding its line
// ends with memchr.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "check/check.h"
#include "image/image_builder.h"
#include "image/image_layout.h"
#include "list/channel_list.h"
#include "list_generator.h"
#include "platform/file_system.h"
#include "platform/whole_file_writer.h"

namespace orbilog::bench {
namespace {

// Makes the list file at the first call for a given size and reuses it afterwards, even in later
// runs. The name carries only the line count, so after a change to MakeListText the old files must
// be deleted by hand for the change to be measured.
std::string ListFile(std::size_t lines) {
  auto path =
      std::filesystem::temp_directory_path() / ("orbilog-bench-" + std::to_string(lines) + ".obw");
  if (!std::filesystem::exists(path)) {
    // The temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before its path is returned.
    std::ofstream(path, std::ios::binary) << MakeListText(lines);
  }
  return path.string();
}

void BM_ReadAndFindLineEnds(benchmark::State& state) {
  const std::string path = ListFile(static_cast<std::size_t>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = ReadWholeFile(path);
    std::size_t count = 0;
    // The step past a found newline keeps memchr from finding it again. When the newline was the
    // last byte, the remaining length is 0, memchr returns null and the loop ends. A 1000-line
    // list counts 1002: its lines, the model line and the closing blank one.
    for (const char* p = text.data();
         (p = static_cast<const char*>(
              std::memchr(p, '\n', static_cast<std::size_t>(text.data() + text.size() - p))));
         ++p)
      ++count;
    benchmark::DoNotOptimize(count);
    // Summed per round, so the total needs no multiplying by the iterations, unlike in the
    // benchmarks whose size is fixed before the loop.
    bytes += text.size();
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void BM_ReadAndParse(benchmark::State& state) {
  const std::string path = ListFile(static_cast<std::size_t>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    // The list is freed at the end of the round, so the time includes destroying the tree.
    ChannelList list = LoadChannelList(path);
    benchmark::DoNotOptimize(list.Tree.satelliteCount());
    bytes += std::filesystem::file_size(path);
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

// Parsing alone, from text already in memory.
void BM_ParseInMemory(benchmark::State& state) {
  const std::string text = MakeListText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    // The pieces are views into text, which must outlive them. The split is timed too, and
    // subspan(1) skips the model line.
    std::vector<std::string_view> lines = SplitLines(text);
    SatelliteTree tree = ParseChannelLines(std::span(lines).subspan(1));
    benchmark::DoNotOptimize(tree.satelliteCount());
  }
  state.SetBytesProcessed(static_cast<int64_t>(text.size()) * state.iterations());
}

// Writing memory as fast as it goes: the floor for building an image.
void BM_FillBaseline(benchmark::State& state) {
  ChannelList list = LoadChannelList(ListFile(static_cast<std::size_t>(state.range(0))));
  // With 1000 lines there are 10 satellites, so the buffer is 11 * 1024 = 11264 bytes.
  const std::size_t size = (list.Tree.satelliteCount() + 1) * 1024;
  for (auto _ : state) {
    ImageBytes image(size, 0xFF);
    benchmark::DoNotOptimize(image.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(size) * state.iterations());
}

void BM_FormatAndWrite(benchmark::State& state) {
  ChannelList list = LoadChannelList(ListFile(static_cast<std::size_t>(state.range(0))));
  // A name of its own, as the input file is shared with the other benchmarks and must stay intact.
  const std::string out = ListFile(static_cast<std::size_t>(state.range(0))) + ".out";
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = FormatChannelList(list.Tree, list.Model);
    WriteWholeFile(out, text);
    bytes += text.size();
  }
  std::remove(out.c_str());
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void BM_BuildImage(benchmark::State& state) {
  ChannelList list = LoadChannelList(ListFile(static_cast<std::size_t>(state.range(0))));
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Loading was done before the loop, so only building and freeing the image are timed.
    ImageBytes image = BuildReceiverImage(list.Tree, list.Model, kUsbDisk);
    benchmark::DoNotOptimize(image.data());
    bytes += image.size();
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

// Every check over the whole tree, as lint runs it; the window's target is
// under 100 ms for the million-line list.
void BM_CheckTree(benchmark::State& state) {
  ChannelList list = LoadChannelList(ListFile(static_cast<std::size_t>(state.range(0))));
  check::Checker checker(list.Model);
  std::vector<check::Finding> findings;
  for (auto _ : state) {
    // Clearing keeps the vector's capacity, so later rounds time the checks with less
    // reallocation.
    findings.clear();
    checker.checkTree(list.Tree, findings);
    benchmark::DoNotOptimize(findings.data());
  }
  // Items are transponders, not lines: 990 a round for a 1000-line list, as ten of its lines are
  // satellites.
  state.SetItemsProcessed(static_cast<int64_t>(list.Tree.transponderCount()) * state.iterations());
}

// One satellite of 99 transponders, as the window re-checks it after an edit.
void BM_CheckOneSatellite(benchmark::State& state) {
  ChannelList list = LoadChannelList(ListFile(1000));
  for (auto _ : state) {
    std::vector<check::Finding> findings =
        check::CheckSatellite(list.Tree.satellite(0), list.Model);
    benchmark::DoNotOptimize(findings.data());
  }
}

BENCHMARK(BM_ReadAndFindLineEnds)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndParse)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseInMemory)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillBaseline)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatAndWrite)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildImage)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckTree)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
// Takes no Arg because the function never reads state.range.
BENCHMARK(BM_CheckOneSatellite)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orbilog::bench

// Defines main, so it has to stand outside the namespaces and appear once per program.
BENCHMARK_MAIN();
