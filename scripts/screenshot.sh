#!/usr/bin/env bash
# Renders the editor window without a display to doc/window.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target orbilog-render
QT_QPA_PLATFORM=offscreen build/dev/tools/orbilog-render examples/channels.obw doc/window.png \
  "~/lists/channels.obw"
for language in de ar ru; do
  QT_QPA_PLATFORM=offscreen build/dev/tools/orbilog-render --language "$language" \
    examples/channels.obw "doc/window-$language.png" "~/lists/channels.obw"
done
echo "wrote doc/window.png and doc/window-de.png, -ar.png, -ru.png"
