// Painting the pictures: the chart of a full satellite and the orbit view
// of a long list, as the windows paint them and as an export does.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "pictures/chart_picture.h"
#include "pictures/orbit_picture.h"

namespace orbilog::bench {
namespace {

// Transponders every 8.6 MHz over the Ku band, the two polarisations in
// turn, with symbol rates that make neighbours overlap now and then.
SatelliteTree FullSatellite(int transponders) {
  SatelliteTree tree;
  TSatRecord record = NewSatRecord();
  record.LnbLow = 9750;
  record.LnbHigh = 10600;
  SatNode& sat = tree.appendSatellite(record);
  for (int i = 0; i < transponders; ++i) {
    TTpRecord tp = NewTpRecord();
    tp.Freq = 10700 + i * 2050 / transponders;
    tp.SymbolRate = 22000 + (i % 4) * 2500;
    tp.Polarity = i % 2;
    tree.appendTransponder(sat, tp);
  }
  return tree;
}

// Satellites spread over the whole arc, a few at each position.
SatelliteTree LongList(int satellites) {
  SatelliteTree tree;
  for (int i = 0; i < satellites; ++i) {
    TSatRecord record = NewSatRecord();
    record.Name = "Satellite " + std::to_string(i);
    const int tenths = (i * 7) % 3601 - 1800;
    record.Longitude = tenths < 0 ? -tenths : tenths;
    record.West = tenths < 0 ? 1 : 0;
    record.Diseqc10Port = i % 5;
    tree.appendSatellite(record);
  }
  return tree;
}

PictureStyle Style() {
  return StyleFrom(QPalette(), PictureFont());
}

void BM_PaintChart(benchmark::State& state) {
  const SatelliteTree tree = FullSatellite(static_cast<int>(state.range(0)));
  const SatNode& sat = tree.satellite(0);
  const PictureStyle style = Style();
  QImage image(880, 360, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    // As the window does on a change: lay out again, then paint.
    const ChartScene scene = MakeChartScene(sat, std::vector<char>(sat.Children.size()), false);
    QPainter painter(&image);
    PaintChart(painter, QSizeF(image.size()), scene, style);
  }
}
BENCHMARK(BM_PaintChart)->Arg(237)->Unit(benchmark::kMillisecond);

void BM_LayOutOrbit(benchmark::State& state) {
  const SatelliteTree tree = LongList(static_cast<int>(state.range(0)));
  const QFont font = PictureFont();
  for (auto _ : state)
    benchmark::DoNotOptimize(MakeOrbitScene(tree, Place{52.52, 13.40}, 1000, 480, font));
}
BENCHMARK(BM_LayOutOrbit)->Arg(5000)->Unit(benchmark::kMillisecond);

// What the window paints: the part of the view its scroll area shows, the
// arc at the bottom.
void BM_PaintOrbitView(benchmark::State& state) {
  const SatelliteTree tree = LongList(static_cast<int>(state.range(0)));
  const PictureStyle style = Style();
  const OrbitScene scene = MakeOrbitScene(tree, Place{52.52, 13.40}, 1000, 480, style.Font);
  const QRectF shown(0, scene.Height - 440, 1000, 440);
  QImage image(1000, 440, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.translate(0, -shown.top());
    PaintOrbit(painter, scene, style, std::nullopt, shown);
  }
  state.counters["rows_high_px"] = scene.Height;
}
BENCHMARK(BM_PaintOrbitView)->Arg(5000)->Unit(benchmark::kMillisecond);

// An export: every label of the list, the whole height.
void BM_PaintOrbitWhole(benchmark::State& state) {
  const SatelliteTree tree = LongList(static_cast<int>(state.range(0)));
  const PictureStyle style = Style();
  const OrbitScene scene = MakeOrbitScene(tree, Place{52.52, 13.40}, 1000, 480, style.Font);
  QImage image(1000, static_cast<int>(scene.Height), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&image);
    PaintOrbit(painter, scene, style);
  }
}
BENCHMARK(BM_PaintOrbitWhole)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbilog::bench
