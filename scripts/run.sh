#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor on the example list.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev

list="examples/channels.obw"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  build/dev/src/cli/orbilog-cli check "$list" && echo "$list: loads."
  echo "There is no display to show the editor on. To run it under a virtual display:"
  echo "  xvfb-run -a -s '-screen 0 1024x768x24' build/dev/src/ui/orbilog $list"
  exit 0
fi
exec build/dev/src/ui/orbilog "$list"
