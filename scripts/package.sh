#!/usr/bin/env bash
# Builds the Debian package (build/ci/orbilog_VERSION_amd64.deb) and checks
# it with lintian, desktop-file-validate and appstreamcli. With --trial it
# then installs the package with apt-get, uses what it installed, and
# removes it again. Run as root (or with sudo available).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh package
build=build/ci
[ -f "$build/build.ninja" ] || cmake --preset ci >/dev/null
cmake --build "$build"
rm -f "$build"/orbilog_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/orbilog_*_amd64.deb)"

desktop-file-validate data/io.github.orbilog.Orbilog.desktop
appstreamcli validate --no-net data/io.github.orbilog.Orbilog.metainfo.xml
lintian --fail-on error "$deb"
echo "$deb: $(dpkg-deb -f "$deb" Depends)"
# Import and Update offer the scan tables of this package as Orbilog's own.
dpkg-deb -f "$deb" Recommends | grep -qw dtv-scan-tables || {
  echo "$deb does not recommend dtv-scan-tables"
  exit 1
}
[ "${1:-}" = --trial ] || exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb" >/dev/null
/usr/bin/orbilog-cli --version
/usr/bin/orbilog --version
/usr/bin/orbilog-cli convert /usr/share/doc/orbilog/examples/channels.obw -o "$work/RX2135S.BIN"
[ -s "$work/RX2135S.BIN" ]
man -w orbilog-cli
man -w orbilog
[ -f /usr/share/bash-completion/completions/orbilog-cli ]
[ -f /usr/share/icons/hicolor/256x256/apps/io.github.orbilog.Orbilog.png ]
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq orbilog >/dev/null
if [ -e /usr/bin/orbilog-cli ] || [ -e /usr/share/doc/orbilog ]; then
  echo "removing the package left files behind"
  exit 1
fi
echo "$deb: installed, used and removed cleanly"
