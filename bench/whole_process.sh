#!/usr/bin/env bash
# The whole program as a user runs it, against the floor of reading the
# same file and counting its line ends with memchr: each command several
# times on generated lists, with the median time, its ratio to the floor and
# the peak memory against the file's size.
#
# usage: bench/whole_process.sh BUILD-DIR [RUNS]
set -euo pipefail
build=$1
runs=${2:-5}
work=$(mktemp -d /tmp/orbilog-whole.XXXXXX)
trap 'rm -rf "$work"' EXIT

"$build/bench/orbilog_make_list" 1000000 "$work/1m.obw"
"$build/bench/orbilog_make_list" 10000000 "$work/10m.obw"
"$build/bench/orbilog_make_list" --xml 600000 "$work/satellites.xml"

# Prints "MEDIAN-SECONDS PEAK-KIB" of runs of the command: the time by the
# clock in nanoseconds (time's own is in hundredths, too coarse for the
# floor), the peak resident memory by time.
measure() {
  local times=() peak=0 start end kib
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$work/peak" "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=("$(((end - start) / 1000))")
    kib=$(tail -1 "$work/peak")
    [ "$kib" -gt "$peak" ] && peak=$kib
  done
  local median
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
  awk -v us="$median" -v p="$peak" 'BEGIN { printf "%.4f %d\n", us / 1e6, p }'
}

# table LIST [window|export]: the window, or export to both formats, is
# timed too when asked. check is held
# to the line scan; convert to the line scan followed by a durable write
# (fsync and rename) of as many bytes as its image.
table() {
  local list=$1 window=${2:-} size floor written image
  size=$(stat -c %s "$list")
  "$build/src/cli/orbilog-cli" convert "$list" -o "$work/image.bin" >/dev/null 2>&1
  image=$(stat -c %s "$work/image.bin")
  read -r floor _ < <(measure "$build/bench/orbilog_line_scan" "$list")
  read -r written _ < <(measure "$build/bench/orbilog_line_scan" "$list" "$work/floor.bin" "$image")
  printf '\n%s: %d MB, image %d MB\n' "$(basename "$list")" $((size / 1000000)) $((image / 1000000))
  printf '%-40s %9s %7s %11s %7s\n' run seconds ratio 'peak MB' 'x file'
  row() {
    local name=$1 against=$2 seconds peak
    shift 2
    read -r seconds peak < <(measure "$@")
    awk -v n="$name" -v s="$seconds" -v f="$against" -v p="$peak" -v z="$size" \
      'BEGIN { printf "%-40s %9.4f %7.2f %11.1f %7.2f\n", n, s, (f > 0 ? s / f : 0), p * 1.024 / 1000, p * 1024 / z }'
  }
  row "memchr line scan (the floor)" "$floor" "$build/bench/orbilog_line_scan" "$list"
  row "orbilog-cli check" "$floor" "$build/src/cli/orbilog-cli" check "$list"
  row "scan, then write the image's size durably" "$written" \
    "$build/bench/orbilog_line_scan" "$list" "$work/floor.bin" "$image"
  row "orbilog-cli convert (to that floor)" "$written" \
    "$build/src/cli/orbilog-cli" convert "$list" -o "$work/image.bin"
  if [ "$window" = export ]; then
    row "orbilog-cli export --to csv" 0 \
      "$build/src/cli/orbilog-cli" export "$list" --to csv -o "$work/export.csv"
    row "orbilog-cli export --to satellites.xml" 0 \
      "$build/src/cli/orbilog-cli" export "$list" --to satellites.xml -o "$work/export.xml"
    rm -f "$work/export.csv" "$work/export.xml"
  fi
  if [ "$window" = window ] && [ -x "$build/tools/orbilog-render" ]; then
    row "window opens and paints it" "$floor" env QT_QPA_PLATFORM=offscreen \
      "$build/tools/orbilog-render" "$list" "$work/window.png"
  fi
  rm -f "$work/image.bin" "$work/floor.bin"
}

table "$work/1m.obw" window
table "$work/10m.obw" export
rm -f "$work/10m.obw"
# Memory that does not grow with the file: 2 GB, measured three times.
"$build/bench/orbilog_make_list" 125000000 "$work/2g.obw"
runs=$((runs < 3 ? runs : 3)) table "$work/2g.obw"
rm -f "$work/2g.obw"

xml_size=$(stat -c %s "$work/satellites.xml")
read -r seconds peak < <(measure "$build/src/cli/orbilog-cli" import --model RX2135S \
  "$work/satellites.xml" -o "$work/imported.obw")
awk -v s="$seconds" -v z="$xml_size" -v p="$peak" \
  'BEGIN { printf "\nimport of satellites.xml, %d MB, 600,000 transponders: %.3f s, %.0f MB/s, peak %.1f MB\n", z / 1e6, s, z / 1e6 / s, p * 1.024 / 1000 }'
