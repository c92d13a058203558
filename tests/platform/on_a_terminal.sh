#!/usr/bin/env bash
# Runs a Windows program under wine as if started in a console window: on
# a terminal of its own (script(1)), which wine turns into the program's
# console. Its output goes to a file, so that the console holds only what
# the program writes there itself; that file is shown after.
#
#   tests/platform/on_a_terminal.sh LOG EMULATOR... PROGRAM [ARGS...]
set -euo pipefail
log="$1"
shift
command=""
for word in "$@"; do
  command+="$(printf '%q ' "$word")"
done
status=0
script -qec "$command >$(printf '%q' "$log") 2>&1" /dev/null >/dev/null </dev/null || status=$?
cat "$log"
exit "$status"
