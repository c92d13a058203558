#!/usr/bin/env bash
# Builds expat for 64-bit Windows with MinGW-w64, once per machine, from
# Debian's own source package of the expat that the Linux build links, so
# that both systems read satellites.xml with one parser. Static, the library
# alone.
#
# The result goes to a cache outside the checkout, keyed by the options
# below; a complete cache is reused at once. Prints the prefix on its last
# line.
#
#   ORBILOG_CACHE  where the caches live (default: ~/.cache/orbilog)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

options=(
  -DCMAKE_BUILD_TYPE=Release
  -DEXPAT_SHARED_LIBS=OFF
  -DEXPAT_BUILD_TOOLS=OFF
  -DEXPAT_BUILD_EXAMPLES=OFF
  -DEXPAT_BUILD_TESTS=OFF
  -DEXPAT_BUILD_DOCS=OFF
  -DEXPAT_BUILD_PKGCONFIG=OFF
)
. /etc/os-release
key="$(printf '%s\n' "${VERSION_CODENAME:-bookworm}" "${options[@]}" | sha256sum | cut -c1-12)"
cache="${ORBILOG_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orbilog}"
prefix="$cache/expat-mingw-w64-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$root/scripts/debian-source.sh" "$work" expat >/dev/null
source_dir="$(echo "$work"/expat-*/expat)"
cmake -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >"$work/configure.log"
# Debian's security patches test "#if XML_DTD == 1", as the header that
# autoconf writes has it; expat's own CMake writes the name alone.
sed -i 's/^#define XML_DTD$/#define XML_DTD 1/' "$work/build/expat_config.h"
cmake --build "$work/build" >/dev/null
cmake --install "$work/build" >/dev/null
touch "$prefix/.complete"
echo "$prefix"
