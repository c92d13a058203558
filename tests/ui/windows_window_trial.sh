#!/usr/bin/env bash
# The Windows editor as a user meets it, under wine on a virtual display, on
# Qt's real windows platform: it opens a list given as its argument, a click
# on a satellite fills Sat Info, Convert writes the image beside the list,
# and Save through the system's own dialog writes the edited list.
#
#   windows_window_trial.sh ORBILOG_EXE REFERENCE_IMAGE LIST SCREENSHOT
#
# REFERENCE_IMAGE is the image the Linux build writes for LIST; the one the
# window writes must be the same, byte for byte. SCREENSHOT keeps the screen
# as it was after the save, to be looked at.
set -euo pipefail
program="$1"
reference="$2"
list="$3"
screenshot="$4"

if [ -z "${ORBILOG_TRIAL_DISPLAY:-}" ]; then
  # Its own display, and a wine prefix of its own beside the program, so
  # that the tests of the suite running at the same time are not disturbed.
  export ORBILOG_TRIAL_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

export WINEPREFIX
WINEPREFIX="$(dirname "$program")/wine-window"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64 LC_ALL=C.UTF-8
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine64)"
[ -f "$WINEPREFIX/system.reg" ] || "$wine" wineboot --init >/dev/null 2>&1
work="$(mktemp -d)"
trap '"$(dirname "$wine")/wineserver" -k 2>/dev/null || true; rm -rf "$work"' EXIT

# A folder name beyond ASCII, as many users' own folders have.
folder="$work/Sch"$'\xc3\xbc'"ssel"
mkdir -p "$folder"
cp "$list" "$folder/channels.obw"
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }

fail() {
  import -window root "$screenshot" 2>/dev/null || true
  echo "windows window trial: $*" >&2
  exit 1
}

# Waits up to 60 seconds for a window whose title matches, and prints its id.
wait_window() {
  local id
  for _ in $(seq 120); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)" || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.5
  done
  return 1
}

# Waits up to 60 seconds for a visible window that is not one of those
# named, and prints its id.
wait_new_window() {
  local id
  for _ in $(seq 120); do
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
      grep -qx "$id" <<<"$1" || { echo "$id"; return 0; }
    done
    sleep 0.5
  done
  return 1
}

wait_file() {
  for _ in $(seq 120); do
    [ -s "$1" ] && return 0
    sleep 0.5
  done
  return 1
}

"$wine" "$program" "$(windows_path "$folder/channels.obw")" &
disown $!  # ended by wineserver -k at the end, which is no news
window="$(wait_window '^Orbilog  \[ RX2135S \]$')" || fail "no window titled 'Orbilog  [ RX2135S ]'"
sleep 2
# Without a window manager, the X window is the form's client area, so the
# form's own coordinates are clicked.
eval "$(xdotool getwindowgeometry --shell "$window")"
click() { xdotool mousemove "$((X + $1))" "$((Y + $2))" click 1; sleep 0.7; }

click 53 413  # Convert
wait_file "$folder/RX2135S.BIN" || fail "Convert wrote no image"
sleep 1
xdotool key Return  # the box that says the image is done
cmp "$folder/RX2135S.BIN" "$reference" || fail "the image differs from the Linux build's"

click 150 49   # the first satellite
click 520 94   # its LNB Low, in Sat Info
xdotool key ctrl+a type 9751
click 488 320  # Sat Info's Update
before="$(xdotool search --onlyvisible --name '' 2>/dev/null)"
click 53 96    # Save
wait_new_window "$before" >/dev/null || fail "Save opened no dialog"
sleep 2
xdotool key ctrl+a type --delay 20 "$(windows_path "$folder/saved.obw")"
xdotool key Return
wait_file "$folder/saved.obw" || fail "Save through the dialog wrote no list"
sleep 1
import -window root "$screenshot"

# The saved list is the opened one, with the first satellite's LNB Low
# changed to what was typed.
awk 'BEGIN { FS = OFS = "\t" } NR == 2 { $2 = 9751 } { print }' "$folder/channels.obw" >"$work/expected.obw"
cmp "$folder/saved.obw" "$work/expected.obw" || fail "the saved list is not the edited one"
echo "windows window trial: opened, filled Sat Info, converted, saved (screenshot $screenshot)"
