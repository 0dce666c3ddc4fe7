#!/bin/sh
# Installs what building, running and testing Kartuma needs on Debian 12, and nothing when all
# of it is there already.
set -eu

PAKETE="cmake g++ ninja-build qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
        qt6-multimedia-dev libgl-dev fonts-dejavu-core fonts-liberation2
        xvfb xauth imagemagick clang-format qt6-translations-l10n
        python3 python3-html5lib poppler-utils"

fehlend=""
for paket in $PAKETE; do
    if ! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "install ok installed"; then
        fehlend="$fehlend $paket"
    fi
done
[ -z "$fehlend" ] && exit 0

if [ "$(id -u)" = 0 ]; then als_root=""; else als_root="sudo"; fi
echo "Installiere:$fehlend"
$als_root apt-get update -qq
DEBIAN_FRONTEND=noninteractive $als_root apt-get install -y -qq --no-install-recommends $fehlend
