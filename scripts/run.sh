#!/usr/bin/env bash
# Installs what is missing, builds, and checks the bundled example list.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
build/dev/src/cli/orbilog-cli check examples/channels.obw && echo "examples/channels.obw: OK"
