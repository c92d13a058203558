#!/usr/bin/env bash
# On a real exFAT stick, whose driver gives each spelling of a name an inode
# of its own: an output named as the input in other case is refused by
# every command that writes, and the input keeps its bytes.
# tests/cli/case_blind_test.sh ORBILOG_CLI LIST
# Skips (77) where no exFAT can be mounted: not root, no loop device, or no
# exfat-fuse and exfatprogs.
set -u
cli=$1 list=$2
if [ "$(id -u)" -ne 0 ] || ! command -v mkfs.exfat >/dev/null || ! command -v mount.exfat-fuse >/dev/null \
   || ! command -v losetup >/dev/null || [ ! -e /dev/fuse ]; then
  echo "skipped: no exFAT to mount here"
  exit 77
fi
work=$(mktemp -d)
stick="$work/stick"
loop=""
cleanup() {
  mountpoint -q "$stick" && umount "$stick"
  [ -n "$loop" ] && losetup -d "$loop"
  rm -rf "$work"
}
trap cleanup EXIT
truncate -s 8M "$work/stick.img"
mkfs.exfat "$work/stick.img" >/dev/null 2>&1 || { echo "mkfs.exfat failed"; exit 1; }
if ! loop=$(losetup -f --show "$work/stick.img" 2>/dev/null); then
  loop=""
  echo "skipped: no loop device free"
  exit 77
fi
mkdir "$stick"
if ! mount.exfat-fuse "$loop" "$stick" >/dev/null 2>&1; then
  echo "skipped: exFAT did not mount"
  exit 77
fi
cp "$list" "$stick/ci.obw"
"$cli" export "$stick/ci.obw" --to csv -o "$stick/ci.csv" || exit 1
"$cli" export "$stick/ci.obw" --to satellites.xml -o "$stick/sats.xml" || exit 1
"$cli" convert "$stick/ci.obw" -o "$stick/ci.bin" || exit 1
for file in ci.obw ci.csv sats.xml ci.bin; do cp "$stick/$file" "$work/$file"; done
fail=0
for args in "export $stick/ci.obw --to csv -o $stick/CI.OBW" \
            "convert $stick/ci.obw -o $stick/Ci.Obw" \
            "update $stick/ci.obw --from $stick/sats.xml -o $stick/SATS.XML" \
            "import --model RX2135S $stick/ci.csv -o $stick/CI.CSV" \
            "dump $stick/ci.bin --model RX2135S -o $stick/CI.BIN"; do
  said=$("$cli" $args 2>&1); status=$?
  if [ $status -ne 1 ] || ! grep -q 'output would overwrite the input' <<<"$said"; then
    echo "$args: exit $status, said: $said"
    fail=1
  fi
done
for file in ci.obw ci.csv sats.xml ci.bin; do
  cmp -s "$work/$file" "$stick/$file" || { echo "$file on the stick was changed"; fail=1; }
done
# A name that differs by more than case is another file there too.
"$cli" format "$stick/ci.obw" -o "$stick/CJ.OBW" || fail=1
exit $fail
