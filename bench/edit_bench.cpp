// Undo and redo on a 1-million-line list, headless: each must feel instant
// however large the list, since a step keeps only what it changed.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTreeView>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "list/channel_list.h"
#include "list_generator.h"
#include "ui/window/mainStart.h"
#include "ui_mainStart.h"

namespace orbilog::bench {
namespace {

constexpr std::size_t kLines = 1'000'000;

// Says Yes to every question, so that Del Sat goes ahead.
class YesPrompts : public QtPrompts {
 public:
  YesPrompts() : QtPrompts(nullptr) {}
  Answer message(const QString&, const QString&, Icon, Buttons buttons, Owner, const QString& = {},
                 const QString& = {}) override {
    return buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
  }
};

// The window with the big list open, a 200-transponder satellite at row
// 5000, and a block of such a satellite on the clipboard.
struct BigWindow {
  YesPrompts prompts;
  TForm1 window{&prompts};

  BigWindow() {
    auto path = std::filesystem::temp_directory_path() / "orbilog-edit-bench.obw";
    std::ofstream(path, std::ios::binary) << MakeListText(kLines);
    window.show();
    window.openFromCommandLine(QString::fromStdString(path.string()));
    std::filesystem::remove(path);
    std::string block = "Big\t9750\t10600\t28.2E\t1\t0\t1\t0\t0\t0\r\n";
    for (int i = 0; i < 200; ++i)
      block += "\t" + std::to_string(10700 + 10 * i) + "\t27500\tH\r\n";
    QApplication::clipboard()->setText(QString::fromStdString(block));
    select(4999);
    trigger("actionPaste");
    window.undoStack().clear();
    QApplication::processEvents();
  }
  void select(int row) {
    QTreeView* view = window.ui().TreeView1;
    view->setCurrentIndex(window.model().index(row, 0));
  }
  void trigger(const char* name) { window.findChild<QAction*>(name)->trigger(); }
};

BigWindow& Big() {
  static BigWindow big;
  return big;
}

enum Direction { kUndo, kRedo };

// Times the undo (or the redo) of a step that doStep makes on the big list.
template <typename DoStep>
void TimeStep(benchmark::State& state, DoStep doStep) {
  BigWindow& big = Big();
  QUndoStack& stack = big.window.undoStack();
  doStep(big);
  if (stack.count() != 1) {
    state.SkipWithError("the command made no step");
    return;
  }
  const bool timeUndo = state.range(0) == kUndo;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    timeUndo ? stack.undo() : stack.redo();
    QApplication::processEvents();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    timeUndo ? stack.redo() : stack.undo();
    QApplication::processEvents();
  }
  stack.clear();
}

// Times a command on the big list; each round undoes it again while the
// clock is stopped.
void TimeCommand(benchmark::State& state, BigWindow& big, const char* action) {
  for (auto _ : state) {
    big.trigger(action);
    QApplication::processEvents();
    state.PauseTiming();
    big.window.undoStack().undo();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  big.window.undoStack().clear();
}

void BM_DeleteBigSatellite(benchmark::State& state) {
  TimeStep(state, [](BigWindow& big) {
    big.select(5000);
    big.window.Button8Click();
  });
}

void BM_MoveSatellite(benchmark::State& state) {
  TimeStep(state, [](BigWindow& big) {
    big.select(5000);
    big.trigger("actionMoveDown");
  });
}

void BM_PasteSatellite(benchmark::State& state) {
  TimeStep(state, [](BigWindow& big) {
    big.select(7000);
    big.trigger("actionPaste");
  });
}

// Positions spread over the arc, so that sorting has work to do.
void BM_SortSatellitesByPosition(benchmark::State& state) {
  BigWindow& big = Big();
  SatelliteTree& tree = big.window.tree();
  for (std::size_t i = 0; i < tree.satelliteCount(); ++i) {
    tree.satellite(i).Record.Longitude = static_cast<std::int32_t>((i * 7919) % 1800);
    tree.satellite(i).Record.West = static_cast<std::int32_t>(i % 2);
  }
  TimeCommand(state, big, "actionSortSatellites");
}

// Every satellite's transponders made duplicates of two (the worst case:
// nearly all of a million lines go); the command, then its undo and redo.
void MakeEveryTransponderADuplicate(BigWindow& big) {
  SatelliteTree& tree = big.window.tree();
  for (std::size_t i = 0; i < tree.satelliteCount(); ++i) {
    int n = 0;
    for (TpNode& tp : tree.satellite(i).Children) {
      tp.Record.Freq = 11000 + (n++ % 2);
      tp.Record.Polarity = 1;
      tp.Record.SymbolRate = 27500;
    }
  }
}

void BM_RemoveAllDuplicates(benchmark::State& state) {
  BigWindow& big = Big();
  MakeEveryTransponderADuplicate(big);
  TimeCommand(state, big, "actionRemoveAllDuplicates");
}

void BM_RemoveAllDuplicatesStep(benchmark::State& state) {
  TimeStep(state, [](BigWindow& big) {
    MakeEveryTransponderADuplicate(big);
    big.trigger("actionRemoveAllDuplicates");
  });
}

BENCHMARK(BM_DeleteBigSatellite)
    ->Arg(kUndo)
    ->Arg(kRedo)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveSatellite)->Arg(kUndo)->Arg(kRedo)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteSatellite)
    ->Arg(kUndo)
    ->Arg(kRedo)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortSatellitesByPosition)->Unit(benchmark::kMillisecond);
// Last, as they change every satellite's transponders; in this order, and
// each run once for a fixed count, as timing the redo leaves the
// duplicates in and timing the undo takes them out for good.
BENCHMARK(BM_RemoveAllDuplicatesStep)
    ->Arg(kRedo)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoveAllDuplicates)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoveAllDuplicatesStep)
    ->Arg(kUndo)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbilog::bench
