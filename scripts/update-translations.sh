#!/usr/bin/env bash
# Refreshes translations/*.ts from the window's sources and the pictures'
# (the installer's sheet speaks the window's language): new texts are added
# unfinished, texts no longer used are dropped. Run after changing a text.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || scripts/install-deps.sh
languages=(ar de es fa fr it nl pl pt_BR ru tr uk)
files=()
for language in "${languages[@]}"; do
  files+=("translations/orbilog_$language.ts")
done
"$lupdate" -silent -locations none -no-obsolete -extensions cpp,h,ui src/ui src/pictures -ts "${files[@]}"
