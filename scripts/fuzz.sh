#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time
# (FUZZ_SECONDS, default 60) from its saved corpus. A crash fails the run;
# save its input under fuzz/corpus/TARGET/ once it is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for target in list numbers image import; do
  mkdir -p "$work/$target"
  echo "== fuzz $target for ${seconds}s"
  if ! build/fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -max_len=4096 \
      -artifact_prefix="$work/$target-" -print_final_stats=0 \
      "$work/$target" "fuzz/corpus/$target" >"$work/$target.log" 2>&1; then
    tail -n 40 "$work/$target.log"
    for crash in "$work/$target"-*; do
      [ -e "$crash" ] && echo "input that failed: $crash ($(base64 -w0 "$crash"))"
    done
    exit 1
  fi
  tail -n 1 "$work/$target.log"
done
