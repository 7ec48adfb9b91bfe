#!/usr/bin/env bash
# One conversion as a whole process, "velmora-cli convert 1 km m", beside a C++ program that
# does nothing, linked the same way (do_nothing): instructions counted by callgrind, which
# a busy machine does not disturb, and the wall and processor time from perf stat.
#   bench/cli_startup.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-200}
cli="$build/bin/velmora-cli"
floor="$build/bin/do_nothing"
for p in "$cli" "$floor"; do
  [ -x "$p" ] || { echo "no $p: build the velmora-cli and do_nothing targets first" >&2; exit 2; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

instructions() {  # the instructions one run executes, dynamic loading included
  valgrind --tool=callgrind --callgrind-out-file="$tmp/cg" "$@" >/dev/null 2>"$tmp/log"
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$tmp/log"
}
cli_ir=$(instructions "$cli" convert 1 km m)
floor_ir=$(instructions "$floor")
awk -v c="$cli_ir" -v f="$floor_ir" 'BEGIN {
  printf "instructions: convert 1 km m %d, do_nothing %d, ratio %.2f\n", c, f, c / f }'

if command -v perf >/dev/null && perf stat -r 1 true >/dev/null 2>&1; then
  stat() {  # "wall_ms cpu_ms" over $runs runs
    perf stat -x, -r "$runs" -e task-clock "$@" >/dev/null 2>"$tmp/perf" || true
    local cpu; cpu=$(awk -F, '/task-clock/ { print $1 }' "$tmp/perf")
    local start end
    start=$(date +%s%N)
    for _ in $(seq "$runs"); do "$@" >/dev/null; done
    end=$(date +%s%N)
    awk -v cpu="$cpu" -v ns=$((end - start)) -v n="$runs" 'BEGIN { printf "%.3f %.3f", ns / n / 1e6, cpu }'
  }
  read -r cli_wall cli_cpu <<<"$(stat "$cli" convert 1 km m)"
  read -r floor_wall floor_cpu <<<"$(stat "$floor")"
  awk -v cw="$cli_wall" -v cc="$cli_cpu" -v fw="$floor_wall" -v fc="$floor_cpu" -v n="$runs" 'BEGIN {
    printf "processor time (perf stat, mean of %d): convert 1 km m %.3f ms, do_nothing %.3f ms, ratio %.2f\n", n, cc, fc, cc / fc
    printf "wall time (mean of %d): convert 1 km m %.3f ms, do_nothing %.3f ms, ratio %.2f\n", n, cw, fw, cw / fw }'
else
  echo "perf stat is not usable here: instructions only"
fi
