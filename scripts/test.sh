#!/usr/bin/env bash
# Installs what is missing, then checks everything: formatting, the fuzz
# targets for a bounded time, the whole suite under the address and
# undefined-behaviour sanitizers, the whole suite with warnings as errors,
# the Debian package made from that build, installed and removed, and the
# whole program cross-built for Windows, tested under wine, and packaged as
# a ZIP and an installer, both tried.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh windows package

echo "== formatting"
scripts/check-format.sh

echo "== fuzzing"
FUZZ_SECONDS="${FUZZ_SECONDS:-40}" scripts/fuzz.sh

export QT_QPA_PLATFORM=offscreen
# Two tests at once: the killed-write and recovery tests fork, time and
# kill children of their own, which more tests at once would starve.
jobs=2

echo "== sanitizers: build and test"
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan -j"$jobs" --timeout 600

echo "== warnings as errors: build and test"
cmake --preset ci >/dev/null
cmake --build --preset ci
ctest --preset ci -j"$jobs" --timeout 300

echo "== Debian package: build, check, install, use, remove"
scripts/package.sh --trial

echo "== Windows: cross-build, test under wine, package"
scripts/windows.sh
