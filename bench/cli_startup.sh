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
  # Rounds of each program in turn, so a load that comes and goes on a shared machine weighs
  # on both alike; per round the mean of $per runs, and the medians over the rounds.
  rounds=10
  per=$(( (runs + rounds - 1) / rounds ))
  cpu_ms() {  # mean processor time of one run, from perf stat
    perf stat -x, -r "$per" -e task-clock "$@" >/dev/null 2>"$tmp/perf" || true
    awk -F, '/task-clock/ { print $1 }' "$tmp/perf"
  }
  wall_ms() {  # mean wall time of one run
    local start end
    start=$(date +%s%N)
    for _ in $(seq "$per"); do "$@" >/dev/null; done
    end=$(date +%s%N)
    awk -v ns=$((end - start)) -v n="$per" 'BEGIN { printf "%.4f", ns / n / 1e6 }'
  }
  : >"$tmp/rounds"
  for _ in $(seq "$rounds"); do
    echo "$(cpu_ms "$cli" convert 1 km m) $(cpu_ms "$floor") $(wall_ms "$cli" convert 1 km m) $(wall_ms "$floor")" \
      >>"$tmp/rounds"
  done
  median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
  col() { awk -v k="$1" '{ print $k }' "$tmp/rounds" | median; }
  ratio() { awk -v a="$1" -v b="$2" '{ print $a / $b }' "$tmp/rounds" | median; }
  awk -v cc="$(col 1)" -v fc="$(col 2)" -v cr="$(ratio 1 2)" -v cw="$(col 3)" -v fw="$(col 4)" -v wr="$(ratio 3 4)" \
      -v n="$rounds" -v per="$per" 'BEGIN {
    printf "processor time (perf stat, median of %d rounds of %d): convert 1 km m %.3f ms, do_nothing %.3f ms, ratio %.2f\n", n, per, cc, fc, cr
    printf "wall time (median of %d rounds of %d): convert 1 km m %.3f ms, do_nothing %.3f ms, ratio %.2f\n", n, per, cw, fw, wr }'
else
  echo "perf stat is not usable here: instructions only"
fi
