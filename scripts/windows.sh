#!/usr/bin/env bash
# Cross-builds Orbilog for 64-bit Windows with MinGW-w64 (the editor window,
# orbilog-cli, the core and their tests), runs the tests under wine, then
# tries what a Windows user gets: the editor in a real window on a virtual
# display, the portable ZIP unpacked in a folder of its own, and the
# installer, installed and uninstalled silently.
set -euo pipefail
cd "$(dirname "$0")/.."

# Builds expat and Qt for Windows on first use; later runs reuse them.
scripts/install-deps.sh windows
qt="$(scripts/build-qt-windows.sh | tail -1)"
qt="$(scripts/build-qt-printsupport-windows.sh "$qt" | tail -1)"
libs="$(scripts/build-expat-windows.sh | tail -1);$qt"
cmake --preset windows-cross -DORBILOG_WINDOWS_LIBS="$libs" >/dev/null
cmake --build --preset windows-cross
# wine's own server now and then drops a starting program ("recvmsg:
# Connection reset by peer", no test output at all); a test that fails is
# run once more, so that only a failure of its own fails the run.
ctest --preset windows-cross -j"$(nproc)" --timeout 300 --repeat until-pass:2

build=build/windows-cross
# The image the Linux build writes is what the Windows window must write.
reference="$(mktemp -d)"
trap 'rm -rf "$reference"' EXIT
if [ ! -x build/ci/src/cli/orbilog-cli ]; then
  cmake --preset ci >/dev/null
  cmake --build --preset ci --target orbilog-cli
fi
cp examples/channels.obw "$reference/"
build/ci/src/cli/orbilog-cli convert "$reference/channels.obw" >/dev/null
tests/ui/windows_window_trial.sh "$PWD/$build/src/ui/orbilog.exe" "$reference/RX2135S.BIN" \
  examples/channels.obw "$build/window-trial.png"
# The sheet the Windows program makes reads as the Linux program's.
if [ ! -x build/ci/src/ui/orbilog ]; then
  cmake --build --preset ci --target orbilog
fi
tests/ui/windows_sheet_trial.sh build/ci/src/ui/orbilog "$PWD/$build/src/ui/orbilog.exe" \
  examples/channels.obw

(cd "$build" && cpack >/dev/null)
scripts/windows-packages-trial.sh "$build"
