#!/usr/bin/env bash
# Adds Qt PrintSupport to a finished Qt for Windows (build-qt-windows.sh's
# prefix, given as the argument), once per machine: a copy of that prefix
# gains the module, built on its own from Debian's qtbase source of the
# same Qt, in about a minute. Building it apart leaves the Qt beneath, and
# the finished cache of it that may be shipped, exactly as they are.
#
# The result goes beside the base prefix, keyed by its name and this
# add-on's files; a complete one is reused at once. Prints the prefix on
# its last line.
#
#   scripts/build-qt-printsupport-windows.sh BASE_PREFIX
#   ORBILOG_CACHE   where the caches live (default: ~/.cache/orbilog)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
base="${1:?usage: build-qt-printsupport-windows.sh BASE_PREFIX}"
if [ ! -f "$base/.complete" ]; then
  echo "build-qt-printsupport-windows.sh: $base is no finished Qt" >&2
  exit 1
fi
addon="$root/cmake/qt-printsupport"
key="$(cat "$addon/CMakeLists.txt" "$0" | sha256sum | cut -c1-12)"
cache="${ORBILOG_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orbilog}"
prefix="$cache/$(basename "$base")-printsupport-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

started=$(date +%s)
work="$cache/printsupport-work-$key"
mkdir -p "$work"
echo "Adding Qt PrintSupport to Qt for Windows, once for this machine; its log: $work/build.log" >&2
if [ ! -f "$work/src/.fetched" ]; then
  rm -rf "$work/src"
  mkdir -p "$work/src"
  "$root/scripts/debian-source.sh" "$work/src" qt6-base >/dev/null 2>"$work/fetch.log" ||
    { cat "$work/fetch.log" >&2; exit 1; }
  touch "$work/src/.fetched"
fi
qtbase="$(echo "$work"/src/qt6-base-*/)"
qtbase="${qtbase%/}"

# The module installs into the prefix it was configured for, so it is
# built in place and marked complete only at the end; a stopped build
# starts again from a fresh copy.
rm -rf "$prefix" "$work/project" "$work/build"
cp -a "$base" "$prefix"
rm -f "$prefix/.complete"
mkdir -p "$work/project"
cp "$addon/CMakeLists.txt" "$work/project/"
# qtbase's sync.profile, cut to this module: where its headers are, and
# that its qplatform headers are the platform's own.
cat >"$work/project/sync.profile" <<PROFILE
%modules = (
    "QtPrintSupport" => "$qtbase/src/printsupport",
);
@qpa_headers = ( qr/^qplatform/, qr/^qwindowsystem/ );
PROFILE

cmake -S "$work/project" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DORBILOG_WINDOWS_LIBS="$prefix" \
  -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
  -DQTBASE_SOURCE="$qtbase" >"$work/configure.log" 2>&1
cmake --build "$work/build" >>"$work/build.log"
cmake --install "$work/build" >/dev/null
[ -f "$prefix/lib/libQt6PrintSupport.a" ] || { echo "build-qt-printsupport-windows.sh: no library was installed" >&2; exit 1; }

touch "$prefix/.complete"
rm -rf "$work"
echo "Qt PrintSupport for Windows added in $(( $(date +%s) - started )) seconds" >&2
echo "$prefix"
