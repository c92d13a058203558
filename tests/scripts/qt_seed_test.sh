#!/usr/bin/env bash
# scripts/build-qt-windows.sh takes a shipped finished Qt only when the
# shipped file's name carries the key the script computes, its checksum
# matches and it holds that finished folder; anything else, and any changed
# option, builds Qt from source as before. The build is stood in for by a
# source fetch that fails at once, so that no case needs the network or time.
#
#   qt_seed_test.sh SCRIPT THIRD_PARTY
set -euo pipefail
script="$1"
third_party="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# A checkout holding the script (with sed's edit, if given), the carried
# sources, and a source fetch that fails.
make_root() {
  local root="$1" edit="${2:-}"
  mkdir -p "$root/scripts"
  sed -e "$edit" "$script" >"$root/scripts/build-qt-windows.sh"
  printf '#!/bin/sh\nexit 3\n' >"$root/scripts/debian-source.sh"
  chmod +x "$root/scripts/"*.sh
  ln -s "$third_party" "$root/third_party"
}

# Runs a checkout's script with an empty cache; sets out and status.
run() {
  local root="$1" vendor="$2"
  rm -rf "$work/cache"
  status=0
  out="$(ORBILOG_CACHE="$work/cache" ORBILOG_VENDOR="$vendor" "$root/scripts/build-qt-windows.sh" 2>&1)" ||
    status=$?
}

# The finished folder's name that a build announces in its log's path.
announced_name() {
  sed -n 's|.*/qt-\([0-9.]*\)-work-\([0-9a-f]*\)/build\.log.*|qt-\1-mingw-w64-\2|p' <<<"$out"
}

# A shipped file named for name, holding the folder inside (with .complete),
# or the given bytes; its checksum in SHA256SUMS.
make_seed() {
  local vendor="$1" name="$2" inside="$3" bytes="${4:-}"
  rm -rf "$vendor"
  mkdir -p "$vendor/stage/$inside"
  touch "$vendor/stage/$inside/.complete"
  echo "finished" >"$vendor/stage/$inside/marker"
  if [ -n "$bytes" ]; then
    printf '%s' "$bytes" >"$vendor/$name.tar.xz"
  else
    tar cJf "$vendor/$name.tar.xz" -C "$vendor/stage" "$inside"
  fi
  rm -rf "$vendor/stage"
  (cd "$vendor" && sha256sum "$name.tar.xz" >SHA256SUMS)
}

fail() {
  echo "FAIL: $1"
  while IFS= read -r line; do echo "    $line"; done <<<"$out"
  failures=$((failures + 1))
}

# Whether the last run went on to build from source, and left neither a
# finished cache nor a mark of fetched sources.
built() {
  [ "$status" -ne 0 ] && grep -q '^Building Qt' <<<"$out" &&
    [ -z "$(find "$work/cache" -name .complete -o -name .fetched)" ] &&
    [ -z "$(find "$work/cache" -maxdepth 1 -name '.unpacking-*')" ]
}

make_root "$work/root"
run "$work/root" "$work/none"
name="$(announced_name)"
{ [ -n "$name" ] && built; } || fail "with nothing shipped, the script builds"

make_seed "$work/vendor" "$name" "$name"
run "$work/root" "$work/vendor"
if [ "$status" -ne 0 ] || [ "$(tail -n 1 <<<"$out")" != "$work/cache/$name" ] ||
  [ ! -f "$work/cache/$name/.complete" ] || [ ! -f "$work/cache/$name/marker" ] ||
  grep -q '^Building Qt' <<<"$out"; then
  fail "a matching shipped cache is unpacked and its prefix printed"
fi

make_seed "$work/vendor" "$name" "$name"
echo "0000000000000000000000000000000000000000000000000000000000000000  $name.tar.xz" \
  >"$work/vendor/SHA256SUMS"
run "$work/root" "$work/vendor"
{ built && grep -q 'does not match its SHA256SUMS' <<<"$out"; } || fail "a wrong checksum builds"

make_seed "$work/vendor" "$name" "$name"
: >"$work/vendor/SHA256SUMS"
run "$work/root" "$work/vendor"
built || fail "a shipped cache without a checksum builds"

make_seed "$work/vendor" "$name" "qt-0.0.0-mingw-w64-000000000000"
run "$work/root" "$work/vendor"
{ built && [ ! -e "$work/cache/qt-0.0.0-mingw-w64-000000000000" ]; } ||
  fail "a shipped file holding another folder builds and leaves that folder out of the cache"

make_seed "$work/vendor" "$name" "$name" "not an archive"
run "$work/root" "$work/vendor"
built || fail "a shipped file that does not unpack builds"

# One option more: another key, so the cache shipped for the old one is
# left alone and Qt is built from source.
make_root "$work/changed" 's/^  -DFEATURE_concurrent=OFF$/&\n  -DFEATURE_xml=ON/'
make_seed "$work/vendor" "$name" "$name"
run "$work/changed" "$work/vendor"
changed="$(announced_name)"
{ built && [ -n "$changed" ] && [ "$changed" != "$name" ]; } ||
  fail "a changed option builds anew under another key"

[ "$failures" -eq 0 ] && echo "all cases passed"
exit $((failures > 0))
