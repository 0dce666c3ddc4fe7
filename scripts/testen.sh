#!/bin/sh
# Installs what is missing, builds Kartuma and runs every test headless.
set -eu
cd "$(dirname "$0")/.."
sh scripts/pakete.sh
sh scripts/bauen.sh
runtime=$(mktemp -d)
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime"
cd build
ctest --output-on-failure -j2
