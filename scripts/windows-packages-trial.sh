#!/usr/bin/env bash
# Tries the Windows packages in BUILD as a user would, under wine, each in a
# wine prefix of its own: the portable ZIP unpacked in a folder of its own,
# both programs run from it; the installer run silently, what it put in
# place read back (files, Start menu entry, file types, the entry in the
# list of installed programs), the copy of the example in the user's own
# Documents\Orbilog, used there and kept by a second install, the installed
# orbilog-cli.exe run, and the silent uninstall shown to leave none of it
# behind but the user's own files. Both carry Debian's DVB-S scan tables,
# which orbilog-cli.exe finds beside itself.
#
#   scripts/windows-packages-trial.sh BUILD
set -euo pipefail
cd "$(dirname "$0")/.."
build="$1"
zip="$(realpath "$build"/orbilog-*-windows-x86_64.zip)"
setup="$(realpath "$build"/orbilog-*-setup.exe)"
work="$(mktemp -d)"
trap 'WINEPREFIX="$work/prefix" "$wineserver" -k 2>/dev/null || true; rm -rf "$work"' EXIT

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64 LC_ALL=C.UTF-8
# wine links the prefix's Documents to the home's (or to the home itself):
# the trial's own home keeps what the installer puts there out of the real
# one.
export HOME="$work/home"
mkdir "$HOME"
unset DISPLAY
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine64)"
wineserver="$(dirname "$wine")/wineserver"
fail() { echo "windows packages trial: $*" >&2; exit 1; }

# The scan tables in FOLDER are Debian's, whole, with their copyright and
# the version of the package they came from; orbilog-cli.exe there takes
# them as the word shipped.
tables_version="$(dpkg-query -W -f='${Version}' dtv-scan-tables)"
check_scan_tables() {
  local folder="$1" what="$2"
  diff -r /usr/share/dvb/dvb-s "$folder/scan-tables/dvb-s" >/dev/null ||
    fail "$what does not carry Debian's DVB-S scan tables as they are"
  cmp -s /usr/share/doc/dtv-scan-tables/copyright "$folder/scan-tables/copyright.txt" ||
    fail "$what lacks the scan tables' copyright"
  [ "$(tr -d '\r\n' <"$folder/scan-tables/version.txt")" = "$tables_version" ] ||
    fail "$what does not say the scan tables' version $tables_version"
  "$wine" "$folder/orbilog-cli.exe" import --model RX2135S shipped --only 19.2E \
    -o "$work/shipped.obw" 2>/dev/null | grep -q '^Imported [1-9][0-9]* satellites' ||
    fail "orbilog-cli.exe of $what does not import the scan tables beside it"
  rm -f "$work/shipped.obw"
}

echo "== the portable ZIP: $zip"
mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$zip")
folder="$(dirname "$(ls "$work"/unpacked/*/orbilog.exe)")"
for file in orbilog.exe orbilog-cli.exe README.md LICENSE channels.obw; do
  [ -f "$folder/$file" ] || fail "$zip lacks $file"
done
export WINEPREFIX="$work/prefix"
"$wine" wineboot --init >/dev/null 2>&1
"$wine" "$folder/orbilog-cli.exe" convert "$folder/channels.obw" >/dev/null
[ -s "$folder/RX2135S.BIN" ] || fail "the unpacked orbilog-cli.exe wrote no image"
"$wine" "$folder/orbilog.exe" --orbit "$folder/channels.obw" -o "$folder/orbit.png"
[ -s "$folder/orbit.png" ] || fail "the unpacked orbilog.exe drew no picture"
echo "$("$wine" "$folder/orbilog-cli.exe" --version), $("$wine" "$folder/orbilog.exe" --version)"
check_scan_tables "$folder" "the ZIP"

echo "== the installer: $setup"
"$wine" "$setup" /S
"$wineserver" -w
user_home="$(echo "$WINEPREFIX"/drive_c/users/*/AppData)"
installed="$user_home/Local/Programs/Orbilog"
shortcut="$user_home/Roaming/Microsoft/Windows/Start Menu/Programs/Orbilog.lnk"
for file in orbilog.exe orbilog-cli.exe Uninstall.exe README.md LICENSE channels.obw; do
  [ -f "$installed/$file" ] || fail "the installer put no $file in $installed"
done
[ -f "$shortcut" ] || fail "the installer made no Start menu entry"
query() { "$wine" reg query "$@" 2>/dev/null | tr -d '\r'; }
for extension in .obw .obd; do
  query "HKCU\\Software\\Classes\\$extension" /ve | grep -q 'Orbilog.List' ||
    fail "$extension does not open in Orbilog"
done
query 'HKCU\Software\Classes\Orbilog.List\shell\open\command' /ve |
  grep -qF 'Programs\Orbilog\orbilog.exe" "%1"' || fail "the file type's open command is not the editor"
query 'HKCU\Software\Classes\Orbilog.List\DefaultIcon' /ve | grep -qF 'orbilog.exe,0' ||
  fail "the file type has not the editor's icon"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orbilog'
query "$uninstall_key" /v UninstallString | grep -qF 'Uninstall.exe' ||
  fail "no entry in the list of installed programs"
# wine's server now and then drops a starting program; a second try tells
# that from a program that does not start.
installed_cli_runs() { "$wine" "$installed/orbilog-cli.exe" --version | grep -q '^orbilog-cli '; }
installed_cli_runs || installed_cli_runs || fail "the installed orbilog-cli.exe does not run"
check_scan_tables "$installed" "the installer"

# The example the finish page opens is the user's own copy, and what is
# made of it stays beside it.
documents="$(dirname "$user_home")/Documents/Orbilog"
case "$(realpath "$(dirname "$documents")")" in
  "$work"/*) ;;
  *) fail "the prefix's Documents is outside the trial's folder" ;;
esac
cmp -s "$installed/channels.obw" "$documents/channels.obw" ||
  fail "the installer put no copy of the example in $documents"
"$wine" "$installed/orbilog-cli.exe" convert "$documents/channels.obw" >/dev/null
[ -s "$documents/RX2135S.BIN" ] || fail "the example's image is not beside the copy"
[ ! -e "$installed/RX2135S.BIN" ] || fail "the example's image went to the program's folder"
printf 'Edited\t9750\t10600\t19.2E\t1\t0\t0\t0\t0\t0\r\n' >>"$documents/channels.obw"
cp "$documents/channels.obw" "$work/edited.obw"
"$wine" "$setup" /S
"$wineserver" -w
cmp -s "$work/edited.obw" "$documents/channels.obw" || fail "a second install replaced the user's copy"

"$wine" "$installed/Uninstall.exe" /S
"$wineserver" -w
[ ! -e "$installed/scan-tables" ] || fail "the uninstall left the scan tables"
[ ! -e "$installed" ] || fail "the uninstall left $(ls "$installed")"
cmp -s "$work/edited.obw" "$documents/channels.obw" || fail "the uninstall took the user's list"
[ -s "$documents/RX2135S.BIN" ] || fail "the uninstall took the user's image"
[ ! -e "$shortcut" ] || fail "the uninstall left the Start menu entry"
for key in "HKCU\\Software\\Classes\\.obw" "HKCU\\Software\\Classes\\.obd" \
           'HKCU\Software\Classes\Orbilog.List' "$uninstall_key"; do
  ! query "$key" >/dev/null || fail "the uninstall left the key $key"
done

# What the user made in the program's folder (an earlier version opened its
# example there) is the user's too: it stays, and only it.
"$wine" "$setup" /S
"$wineserver" -w
# Its example, edited there, moves to the user's folder at the next install
# instead of being replaced.
rm -f "$documents/channels.obw"
printf 'Edited there\t9750\t10600\t13.0E\t1\t0\t0\t0\t0\t0\r\n' >>"$installed/channels.obw"
cp "$installed/channels.obw" "$work/edited-there.obw"
"$wine" "$setup" /S
"$wineserver" -w
cmp -s "$work/edited-there.obw" "$documents/channels.obw" ||
  fail "an install replaced the example edited in the program's folder"
printf 'a backup\r\n' >"$installed/channels.obw.bak"
"$wine" "$installed/Uninstall.exe" /S
"$wineserver" -w
[ "$(ls -A "$installed")" = channels.obw.bak ] ||
  fail "the uninstall did not leave the user's file alone in the program's folder: $(ls -A "$installed")"
echo "installed, used and uninstalled, leaving nothing behind but the user's own files"
