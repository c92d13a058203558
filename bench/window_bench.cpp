// Opening a list in the window, headless: the item model and the view.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <fstream>

#include "list_generator.h"
#include "ui/window/mainStart.h"

namespace orbilog::bench {
namespace {

void BM_OpenInWindow(benchmark::State& state) {
  const auto lines = static_cast<std::size_t>(state.range(0));
  auto path =
      std::filesystem::temp_directory_path() / ("orbilog-wbench-" + std::to_string(lines) + ".obw");
  std::ofstream(path, std::ios::binary) << MakeListText(lines);
  const auto fileSize = static_cast<double>(std::filesystem::file_size(path));
  TForm1 window;
  window.show();
  // Each Open also releases the list the one before it loaded.
  for (auto _ : state) {
    window.openFromCommandLine(QString::fromStdString(path.string()));
    QApplication::processEvents();  // the view lays out and paints
  }
  state.SetBytesProcessed(static_cast<int64_t>(fileSize) * state.iterations());
  std::filesystem::remove(path);
}

BENCHMARK(BM_OpenInWindow)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbilog::bench
