#!/usr/bin/env bash
# orbilog-cli writing to a standard output that fails: a full disk and a
# closed descriptor are failures, exit 1 and a message, never success.
# tests/cli/standard_output_test.sh ORBILOG_CLI LIST
set -u
cli=$1 list=$2
fail=0
expect_failure() {
  local what=$1 status=$2 said=$3
  if [ "$status" -ne 1 ] || ! grep -q '^orbilog-cli: -: I/O error [0-9]*: ' <<<"$said"; then
    echo "$what: exit $status, said: $said"
    fail=1
  fi
}
for args in "convert $list -o -" "format $list -o -"; do
  said=$("$cli" $args 2>&1 >/dev/full); expect_failure "$args > /dev/full" $? "$said"
  said=$("$cli" $args 2>&1 >&-); expect_failure "$args >&-" $? "$said"
done
said=$("$cli" check "$list" 2>&1 >&-)
[ $? -eq 0 ] || { echo "check, which writes nothing, failed on a closed output: $said"; fail=1; }
exit $fail
