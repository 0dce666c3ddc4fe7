#!/bin/sh
# Installs what is missing, builds Kartuma and starts it; arguments go to the program.
set -eu
cd "$(dirname "$0")/.."
sh scripts/pakete.sh
sh scripts/bauen.sh
exec ./build/src/kartuma "$@"
