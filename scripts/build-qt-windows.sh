#!/usr/bin/env bash
# Builds Qt 6.4.2 (qtbase and qtsvg) for 64-bit Windows with MinGW-w64, once
# per machine, from Debian's own source package of the Qt that the Linux
# build uses, with Debian's host Qt tools (moc, rcc, uic) as the cross
# build's host tools. Static, Release, and only what the window needs.
#
# The result goes to a cache outside the checkout, keyed by the Qt version
# and this script's options, so that a changed option builds anew; a
# complete cache is reused at once. Prints the prefix on its last line.
#
#   ORBILOG_CACHE  where the caches live (default: ~/.cache/orbilog)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

version=6.4.2
options=(
  -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  # Debian's source leaves out the Wintab and IAccessible2 sources.
  -DFEATURE_tabletevent=OFF
  -DFEATURE_network=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  # OpenGL stays as Qt has it on Windows: dynamic, loaded at run time.
  # Bundled, so that the program needs no DLL beyond Windows' own.
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
)
key="$(printf '%s\n' "$version" "${options[@]}" | sha256sum | cut -c1-12)"
cache="${ORBILOG_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orbilog}"
prefix="$cache/qt-$version-mingw-w64-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
# A finished cache of this very key, shipped beside the checkout, spares a
# fresh machine the build: checked, then unpacked where the build would go.
shipped="$root/../shared/vendor/qt-$version-mingw-w64-$key.tar.xz"
if [ -f "$shipped" ] && (cd "$(dirname "$shipped")" && grep " $(basename "$shipped")\$" SHA256SUMS | sha256sum -c --quiet -); then
  mkdir -p "$cache"
  rm -rf "$prefix"
  tar xf "$shipped" -C "$cache"
  if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
  fi
  echo "build-qt-windows.sh: $shipped held no finished cache; building" >&2
fi

started=$(date +%s)
# A build that was stopped goes on where it stopped: the work folder stays
# until the cache is complete.
work="$cache/qt-$version-work-$key"
mkdir -p "$work"
echo "Building Qt $version for Windows, once for this machine (20 to 45 minutes);" \
  "its log: $work/build.log" >&2
fetch() {
  rm -rf "$work/src"
  mkdir -p "$work/src"
  "$root/scripts/debian-source.sh" "$work/src" qt6-base >/dev/null
  if ! "$root/scripts/debian-source.sh" "$work/src" qt6-svg >/dev/null 2>&1; then
    tarball="$root/../shared/vendor/qtsvg-everywhere-src-$version.tar.xz"
    (cd "$(dirname "$tarball")" && sha256sum -c --ignore-missing --quiet SHA256SUMS)
    tar xf "$tarball" -C "$work/src"
  fi
  touch "$work/src/.fetched"
}
[ -f "$work/src/.fetched" ] || fetch
base="$(echo "$work"/src/qt6-base-*/)"
svg=""
for folder in "$work"/src/qt6-svg-*/ "$work"/src/qtsvg-everywhere-src-*/; do
  [ -d "$folder" ] && svg="$folder" && break
done

cross=(-G Ninja
       -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake"
       -DQT_HOST_PATH=/usr
       -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
       -DCMAKE_INSTALL_PREFIX="$prefix"
       -DORBILOG_WINDOWS_LIBS="$prefix")

cmake -S "$base" -B "$work/build-base" "${cross[@]}" "${options[@]}" >"$work/configure-base.log"
cmake --build "$work/build-base" >>"$work/build.log"
cmake --install "$work/build-base" >/dev/null
cmake -S "$svg" -B "$work/build-svg" "${cross[@]}" \
  -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF \
  -DQT_BUILD_TESTS=OFF >"$work/configure-svg.log"
cmake --build "$work/build-svg" >>"$work/build.log"
cmake --install "$work/build-svg" >/dev/null

touch "$prefix/.complete"
rm -rf "$work"
echo "Qt $version for Windows built in $(( ($(date +%s) - started) / 60 )) minutes" >&2
echo "$prefix"
