#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time
# (FUZZ_SECONDS, default 60) from its saved corpus, two at a time since each
# uses one core. A crash fails the run; save its input under
# fuzz/corpus/TARGET/ once it is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fuzz() {
  local target="$1"
  mkdir -p "$work/$target"
  build/fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -max_len=4096 \
    -artifact_prefix="$work/$target-" -print_final_stats=0 \
    "$work/$target" "fuzz/corpus/$target" >"$work/$target.log" 2>&1
}

report() {
  local target="$1" status="$2"
  echo "== fuzz $target for ${seconds}s"
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$work/$target.log"
    for crash in "$work/$target"-*; do
      [ -e "$crash" ] && echo "input that failed: $crash ($(base64 -w0 "$crash"))"
    done
    return 1
  fi
  tail -n 1 "$work/$target.log"
}

failed=0
for pair in "list numbers" "image import" "csv"; do
  read -r first second <<<"$pair"
  fuzz "$first" & a=$!
  [ -n "${second:-}" ] && { fuzz "$second" & b=$!; }
  status=0; wait "$a" || status=$?
  report "$first" "$status" || failed=1
  [ -n "${second:-}" ] || continue
  status=0; wait "$b" || status=$?
  report "$second" "$status" || failed=1
done
exit "$failed"
