#!/usr/bin/env bash
# The Windows program's sheet under wine reads as the Linux program's: the
# same text, line for line, as poppler's pdftotext finds it in each PDF.
#
#   windows_sheet_trial.sh LINUX_ORBILOG WINDOWS_ORBILOG LIST
set -euo pipefail
linux="$1"
windows="$2"
list="$3"
work="$(mktemp -d)"
export WINEPREFIX
WINEPREFIX="$(dirname "$windows")/wine-sheet"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64 LC_ALL=C.UTF-8
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine64)"
[ -f "$WINEPREFIX/system.reg" ] || "$wine" wineboot --init >/dev/null 2>&1
trap '"$(dirname "$wine")/wineserver" -k 2>/dev/null || true; rm -rf "$work"' EXIT

cp "$list" "$work/list.obw"
# wine's Fonts folder holds no font files, which Windows' own is full of:
# the faces the Linux program draws with stand in for them.
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
cp "$(dirname "$(fc-match -f '%{file}' 'Liberation Sans')")"/LiberationSans-*.ttf \
  "$WINEPREFIX/drive_c/windows/Fonts/"
options=(--at 52.52N,13.40E --paper a4 --date 2026-12-18 --name Berlin --transponders)
XDG_CONFIG_HOME="$work/config" "$linux" --sheet "$work/list.obw" "${options[@]}" -o "$work/linux.pdf"
"$wine" "$windows" --sheet "$work/list.obw" "${options[@]}" -o "$work/windows.pdf" 2>"$work/wine.err" ||
  { cat "$work/wine.err" >&2; exit 1; }
# Blanks are the fonts' business: wine's faces are not Linux's.
text() { pdftotext -layout "$1" - | tr -s ' ' | sed 's/^ //; s/ $//'; }
if ! diff <(text "$work/linux.pdf") <(text "$work/windows.pdf") >"$work/diff"; then
  echo "The Windows sheet's text differs from the Linux one's:" >&2
  head -40 "$work/diff" >&2
  exit 1
fi
echo "the sheet reads the same on Windows: $(pdfinfo "$work/windows.pdf" | sed -n 's/^Pages: *//p')" \
  "pages, $(text "$work/windows.pdf" | grep -c .) lines of text"
