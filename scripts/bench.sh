#!/usr/bin/env bash
# Builds optimised and runs the benchmarks, then measures the editor's peak
# memory on a 1-million-line list (the figures in doc/performance.md).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset ci >/dev/null
cmake --build --preset ci --target orbilog_core_bench orbilog_update_bench orbilog_compare_bench orbilog_window_bench \
  orbilog_edit_bench orbilog_picture_bench orbilog-render orbilog-cli orbilog_line_scan \
  orbilog_make_list
build/ci/bench/orbilog_core_bench
build/ci/bench/orbilog_update_bench
build/ci/bench/orbilog_compare_bench
QT_QPA_PLATFORM=offscreen build/ci/bench/orbilog_window_bench
QT_QPA_PLATFORM=offscreen build/ci/bench/orbilog_edit_bench
QT_QPA_PLATFORM=offscreen build/ci/bench/orbilog_picture_bench

list=/tmp/orbilog-bench-1000000.obw   # written by the core benchmark
echo "== peak memory of the editor opening $list ($(stat -c %s "$list") bytes)"
for file in examples/channels.obw "$list"; do
  /usr/bin/time -f "$file: %e s, peak %M KiB" env QT_QPA_PLATFORM=offscreen \
    build/ci/tools/orbilog-render "$file" /tmp/orbilog-bench.png
done

echo "== the whole program against the memchr floor"
bench/whole_process.sh build/ci
