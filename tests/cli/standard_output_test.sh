#!/usr/bin/env bash
# orbilog-cli writing to a standard output that fails: a full disk and a
# closed descriptor are failures, exit 1 and a message, never success; diff
# exits 2 then, its trouble, so that no script reads "they differ".
# tests/cli/standard_output_test.sh ORBILOG_CLI LIST
set -u
cli=$1 list=$2
fail=0
expect_failure() {
  local what=$1 status=$2 said=$3 code=${4:-1}
  if [ "$status" -ne "$code" ] || ! grep -q '^orbilog-cli: -: I/O error [0-9]*: ' <<<"$said"; then
    echo "$what: exit $status, said: $said"
    fail=1
  fi
}
for args in "convert $list -o -" "format $list -o -"; do
  said=$("$cli" $args 2>&1 >/dev/full); expect_failure "$args > /dev/full" $? "$said"
  said=$("$cli" $args 2>&1 >&-); expect_failure "$args >&-" $? "$said"
done
# Commands whose own exit codes are findings: a second list that differs
# from the first and holds a transponder twice.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
other="$work/other.obw"
{ cat "$list"; printf 'Extra 5.0E\t9750\t10600\t5.0E\t1\t0\t1\t0\t0\t0\r\n'
  printf '\t11362\t22000\tH\r\n\t11362\t22000\tH\r\n'; } >"$other"
for args in "diff $list $other" "diff $list $list"; do
  said=$("$cli" $args 2>&1 >/dev/full); expect_failure "$args > /dev/full" $? "$said" 2
done
for args in "lint $other" "angles $list --at 52.5N,13.4E" "export $list --to csv -o -"; do
  said=$("$cli" $args 2>&1 >/dev/full); expect_failure "$args > /dev/full" $? "$said"
done
said=$("$cli" convert "$list" -o - 2>&1 >/dev/full)
[ "$(grep -c 'I/O error' <<<"$said")" -eq 1 ] || { echo "convert told of a lost output more than once: $said"; fail=1; }
# Standard output redirected into the input would overwrite it as it goes.
copy="$work/copy.obw"
for args in "convert $copy -o -" "format $copy -o -" "export $copy --to csv -o -"; do
  cp "$list" "$copy"
  "$cli" $args 1<>"$copy" 2>"$work/said"; status=$?; said=$(cat "$work/said")
  if [ $status -ne 1 ] || ! grep -q 'output would overwrite the input' <<<"$said" || ! cmp -s "$list" "$copy"; then
    echo "$args 1<>$copy: exit $status, said: $said"; fail=1
  fi
  "$cli" $args >>"$copy" 2>"$work/said"; status=$?; said=$(cat "$work/said")
  if [ $status -ne 1 ] || ! cmp -s "$list" "$copy"; then
    echo "$args >>$copy: exit $status, said: $said"; fail=1
  fi
done
said=$("$cli" check "$list" 2>&1 >&-)
[ $? -eq 0 ] || { echo "check, which writes nothing, failed on a closed output: $said"; fail=1; }
exit $fail
