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
#   ORBILOG_CACHE   where the caches live (default: ~/.cache/orbilog)
#   ORBILOG_VENDOR  where a finished cache may be shipped, with its
#                   SHA256SUMS (default: ../shared/vendor beside the checkout)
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
# Whether folder's SHA256SUMS lists the file name and the file matches it.
matches_checksum() {
  local folder="$1" name="$2" line
  line="$(awk -v name="$name" '$2 == name || $2 == "*" name' "$folder/SHA256SUMS" 2>/dev/null)"
  [ -n "$line" ] && (cd "$folder" && printf '%s\n' "$line" | sha256sum -c --quiet --strict - >/dev/null 2>&1)
}
# A finished cache of this very key, shipped beside the checkout, spares a
# fresh machine the build: its name must carry the key computed above, its
# checksum must match, and it must hold that finished folder; it is unpacked
# aside and moved in place whole. Anything else builds as before.
vendor="${ORBILOG_VENDOR:-$root/../shared/vendor}"
seed="qt-$version-mingw-w64-$key.tar.xz"
if [ -f "$vendor/$seed" ]; then
  if matches_checksum "$vendor" "$seed"; then
    unpacked="$cache/.unpacking-$key"
    rm -rf "$unpacked"
    mkdir -p "$unpacked"
    if tar xf "$vendor/$seed" -C "$unpacked" && [ -f "$unpacked/$(basename "$prefix")/.complete" ]; then
      rm -rf "$prefix"
      mv "$unpacked/$(basename "$prefix")" "$prefix"
      rm -rf "$unpacked"
      echo "$prefix"
      exit 0
    fi
    rm -rf "$unpacked"
    echo "build-qt-windows.sh: $vendor/$seed held no finished cache; building" >&2
  else
    echo "build-qt-windows.sh: $vendor/$seed does not match its SHA256SUMS; building" >&2
  fi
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
    # Carried in the checkout, for Debian's mirror lacks it.
    tarball="qtsvg-everywhere-src-$version.tar.xz"
    if ! matches_checksum "$root/third_party" "$tarball"; then
      echo "build-qt-windows.sh: third_party/$tarball does not match third_party/SHA256SUMS" >&2
      exit 1
    fi
    tar xf "$root/third_party/$tarball" -C "$work/src"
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
