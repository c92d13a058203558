#!/usr/bin/env bash
# Installs what is missing, then checks everything: formatting, the fuzz
# targets for a bounded time, the whole suite built with clang under the
# address and undefined-behaviour sanitizers, the whole suite built with g++
# and warnings as errors, the Debian package made from that build, installed
# and removed, and the whole program cross-built for Windows, tested under
# wine, and packaged as a ZIP and an installer, both tried. Each job says
# how long it took.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh windows package

# Runs a job and says how long it took.
job() {
  local name="$1" started=$SECONDS
  shift
  echo "== $name"
  "$@"
  echo "== $name: $((SECONDS - started)) s"
}

export QT_QPA_PLATFORM=offscreen
# Two tests at once: the killed-write and recovery tests fork, time and
# kill children of their own, which more tests at once would starve.
jobs=2

# Two compilers see every change: clang builds the sanitizer job and g++ the
# warnings job, both with warnings as errors.
sanitizers() {
  cmake --preset asan >/dev/null
  cmake --build --preset asan
  ctest --preset asan -j"$jobs" --timeout 600
}
warnings() {
  cmake --preset ci >/dev/null
  cmake --build --preset ci
  ctest --preset ci -j"$jobs" --timeout 300
}

job formatting scripts/check-format.sh
job fuzzing env FUZZ_SECONDS="${FUZZ_SECONDS:-40}" scripts/fuzz.sh
job "sanitizers (clang): build and test" sanitizers
job "warnings as errors (g++): build and test" warnings
job "Debian package: build, check, install, use, remove" scripts/package.sh --trial
job "Windows: cross-build, test under wine, package" scripts/windows.sh
