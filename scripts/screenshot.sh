#!/usr/bin/env bash
# Renders the editor window without a display to doc/window.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target orbilog-render
QT_QPA_PLATFORM=offscreen build/dev/tools/orbilog-render examples/channels.obw doc/window.png \
  "~/lists/channels.obw"
echo "wrote doc/window.png"
