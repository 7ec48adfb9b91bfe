#!/usr/bin/env bash
# Start-up of the desktop program: ten starts under a private Xvfb, each timed from the
# exec to the moment the main window is shown on the screen, with the processor time then
# (which a busy machine disturbs less than the wall time) and the resident memory once that
# first frame is painted and the window idles.
# Prints every run and the medians. With "history" the user's data folder holds a history of
# 10,000 entries, 20 recent conversions and 20 favourites, and the last session is restored.
#   bench/startup.sh [build-dir] [runs] [history]
set -euo pipefail

build=${1:-build}
runs=${2:-10}
case=${3:-}
program="$build/bin/velmora"
[ -x "$program" ] || { echo "no $program: build the velmora target first" >&2; exit 2; }

# A display number no other server holds.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.05; done

# The user's remembered choices and lists stay out of the measurement.
settings=$(mktemp -d)
data=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; rm -rf "$settings" "$data"' EXIT
if [ "$case" = history ]; then
  # shellcheck source=bench/history_data.sh
  . "$(dirname "$0")/history_data.sh"
  write_history_data "$data" "$settings"
fi
export XDG_DATA_HOME="$data"

# One start first, not counted: it fills the file cache as any earlier start would.
DISPLAY=":$display" XDG_CONFIG_HOME="$settings" VELMORA_STARTUP_PROBE=1 "$program" 2>/dev/null || true

times=()
memories=()
cpus=()
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  line=$(DISPLAY=":$display" XDG_CONFIG_HOME="$settings" VELMORA_STARTUP_PROBE=1 "$program" 2>&1 >/dev/null |
         grep '^velmora-startup:' || true)
  [ -n "$line" ] || { echo "run $i: the window was not shown" >&2; exit 1; }
  mapped=$(sed -n 's/.*mapped_ns=\([0-9]*\).*/\1/p' <<<"$line")
  rss=$(sed -n 's/.*rss_kib=\([0-9]*\).*/\1/p' <<<"$line")
  cpu=$(sed -n 's/.*cpu_us=\([0-9]*\).*/\1/p' <<<"$line")
  us=$(( (mapped - start) / 1000 ))
  times+=("$us")
  memories+=("$rss")
  cpus+=("$cpu")
  awk -v i="$i" -v us="$us" -v kib="$rss" -v cpu="$cpu" \
    'BEGIN { printf "run %2d: %6.1f ms to the window, %6.1f MiB resident, %6.1f ms of processor time\n", i, us / 1000, kib / 1024, cpu / 1000 }'
done

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
awk -v us="$(median "${times[@]}")" -v kib="$(median "${memories[@]}")" -v cpu="$(median "${cpus[@]}")" -v n="$runs" \
  'BEGIN { printf "median: %.1f ms to the window, %.1f MiB resident, %.1f ms of processor time (%d runs)\n", us / 1000, kib / 1024, cpu / 1000, n }'
