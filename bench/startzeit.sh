#!/bin/sh
# Times the program's start from the outside: from launching ./build/src/kartuma under Xvfb until
# its main window is mapped, seven times, and prints the median and the peak memory of an idle
# start. Needs xvfb-run and xdotool (apt-get install xvfb xauth xdotool).
set -eu
cd "$(dirname "$0")/.."
programm=./build/src/kartuma
[ -x "$programm" ] || { echo "Erst bauen: sh scripts/bauen.sh" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool fehlt: apt-get install xdotool" >&2; exit 1; }

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x800x24" sh "$0" "$@"
fi

zeiten=""
spitze=0
for lauf in 1 2 3 4 5 6 7; do
    heim=$(mktemp -d)
    mkdir -m 700 "$heim/runtime"
    anfang=$(date +%s%N)
    HOME="$heim" XDG_CONFIG_HOME="$heim/config" XDG_DATA_HOME="$heim/data" \
        XDG_RUNTIME_DIR="$heim/runtime" "$programm" 2>/dev/null &
    pid=$!
    # xdotool's own --sync waits half a second between looks, which would swamp the figure
    until xdotool search --onlyvisible --name '^Kartuma - Leer$' >/dev/null 2>&1; do
        sleep 0.01
    done
    ende=$(date +%s%N)
    sleep 1
    kb=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    [ "$kb" -gt "$spitze" ] && spitze=$kb
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    rm -rf "$heim"
    zeiten="$zeiten $(( (ende - anfang) / 1000000 ))"
done
median=$(echo $zeiten | tr ' ' '\n' | sort -n | sed -n 4p)
echo "start bis Fenster sichtbar: ${median} ms Median (Ziel <= 500), Laeufe:${zeiten}"
echo "Spitzenspeicher im Leerlauf: $(( spitze / 1024 )) MB"
