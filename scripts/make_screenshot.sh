#!/usr/bin/env bash
# Retakes packaging/screenshots/main-window.png, the picture the AppStream data
# shows: 1000 kg/m^3 in lb/ft^3, typed into the compact window at twice the size.
# Needs xvfb, xdotool and imagemagick. Usage: scripts/make_screenshot.sh [build-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=$PWD/packaging/screenshots/main-window.png

QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  "$1" & sleep 6
  w=$(xdotool search --onlyvisible --class velmora | head -1)
  # Positions in logical pixels of the compact window: value, from, to, Calculate.
  click() { xdotool mousemove --window "$w" $(($1 * 2)) $(($2 * 2)) click 1; sleep 0.3; }
  click 48 67;  xdotool key ctrl+a; xdotool type --delay 30 "1000"
  click 138 67; xdotool key ctrl+a; xdotool type --delay 30 "kg/m^3"
  click 288 67; xdotool key ctrl+a; xdotool type --delay 30 "lb/ft^3"
  click 325 106; sleep 1
  import -window "$w" "$2"
  kill %1' screenshot "$build/bin/velmora" "$out"
file "$out"
