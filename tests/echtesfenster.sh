#!/bin/sh
# Runs a screen test program on a real X server with a window manager and a desktop of one
# colour, which the program is told: an X server of its own (Xvfb on a free display), openbox,
# and the desktop's colour set with xsetroot. Without those tools the test is skipped (77).
set -u
for werkzeug in Xvfb openbox xsetroot; do
    command -v "$werkzeug" >/dev/null 2>&1 || { echo "kein $werkzeug: übersprungen"; exit 77; }
done
ordner=$(mktemp -d)
aufraeumen() {
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
    [ -n "${server:-}" ] && kill "$server" 2>/dev/null
    rm -rf "$ordner"
}
trap aufraeumen EXIT
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$ordner/display" 2>/dev/null &
server=$!
for _ in $(seq 100); do [ -s "$ordner/display" ] && break; sleep 0.1; done
[ -s "$ordner/display" ] || { echo "Xvfb startet nicht"; exit 1; }
export DISPLAY=":$(cat "$ordner/display")"
HOME="$ordner" openbox --startup "touch $ordner/bereit" >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do [ -e "$ordner/bereit" ] && break; sleep 0.1; done
[ -e "$ordner/bereit" ] || { echo "openbox startet nicht"; exit 1; }
export TESSARON_DESKTOPFARBE="#12fe34"
xsetroot -solid "$TESSARON_DESKTOPFARBE"
QT_QPA_PLATFORM=xcb TESSARON_ECHTES_FENSTERSYSTEM=1 "$@"
