#!/usr/bin/env bash
# Installs what building and testing Orbilog needs from Debian's packages,
# skipping what is already there. Run as root (or with sudo available).
set -euo pipefail

# Each argument adds a group: "windows", what cross-building for Windows and
# testing under wine needs (MinGW-w64, wine64, GoogleTest's sources, the
# tools that make the icon and the installer and drive the window), and
# then expat and Qt built for Windows, once per machine; "package", what
# making and checking the Debian package needs.
packages=(cmake ninja-build g++ clang libclang-rt-14-dev clang-format libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-l10n-tools qt6-translations-l10n libexpat1-dev libcurl4-openssl-dev openssl libcli11-dev dtv-scan-tables fonts-liberation xvfb xauth time
          librsvg2-bin poppler-utils locales scdoc pkg-config bash-completion exfat-fuse exfatprogs
          dbus at-spi2-core python3-gi gir1.2-atspi-2.0 openbox xdotool x11-utils imagemagick)
for group in "$@"; do
  case "$group" in
    windows) packages+=(g++-mingw-w64-x86-64-posix wine64 googletest dpkg-dev icoutils nsis xdotool imagemagick) ;;
    package) packages+=(dpkg-dev fakeroot file lintian desktop-file-utils appstream man-db) ;;
    *) echo "install-deps.sh: unknown group '$group'" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Each returns at once when its cache is complete.
for group in "$@"; do
  if [ "$group" = windows ]; then
    "$(dirname "$0")/build-expat-windows.sh" >/dev/null
    qt="$("$(dirname "$0")/build-qt-windows.sh" | tail -1)"
    "$(dirname "$0")/build-qt-printsupport-windows.sh" "$qt" >/dev/null
  fi
done
