#!/usr/bin/env bash
# Throughput of "velmora-cli batch" and start-up time of one "convert".
# Usage: bench/cli_bench.sh [build/bin/velmora-cli] [lines]
set -euo pipefail
cli=${1:-build/bin/velmora-cli}
lines=${2:-100000}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

awk -v n="$lines" 'BEGIN {
  split("kg/m^3 lb/ft^3|milli_g/deci_m^2-day mil/year|ft in|psi Pa|C F|kilo_m^2 mile^2", p, "|");
  for (i = 0; i < n; i++) { split(p[i % 6 + 1], u, " "); printf "%d\t%s\t%s\n", i, u[1], u[2] } }' > "$tmp/in.tsv"

start=$(date +%s.%N)
"$cli" batch < "$tmp/in.tsv" > "$tmp/out.txt"
end=$(date +%s.%N)
echo "batch: $lines lines in $(echo "$end - $start" | bc -l | cut -c1-6) s," \
     "$(echo "$lines / ($end - $start)" | bc -l | cut -d. -f1) lines/s"
/usr/bin/time -f "batch peak memory: %M KiB" "$cli" batch < "$tmp/in.tsv" > /dev/null

# Against GNU units (when installed), in one run: 10,000 engineering cases that both read
# alike, each program reading them all from one input.
if command -v units > /dev/null; then
  awk 'BEGIN {
    split("m ft|km mile|kg lb|L gal|J Btu|W hp|N lbf|Pa psi|m^3 ft^3|kg/m^3 lb/ft^3|m/s ft/s|N*m ft*lbf|kW Btu/hr|L/s ft^3/min|g/cm^3 lb/in^3", p, "|");
    for (i = 0; i < 10000; i++) { split(p[i % 15 + 1], u, " "); v = i % 997 + 1;
      printf "%d\t%s\t%s\n", v, u[1], u[2] > "/dev/stderr"; printf "%d %s\n%s\n", v, u[1], u[2] } }' \
    > "$tmp/units.txt" 2> "$tmp/cases.tsv"
  # Milliseconds of processor time over five runs, from perf when it counts, else the wall clock.
  msec() {
    if perf stat -r 1 /bin/true > /dev/null 2>&1; then
      perf stat -x, -e task-clock -r 5 sh -c "$1" 2>&1 >/dev/null | awk -F, '/task-clock/ { print $1 * 5 }'
    else
      local start end
      start=$(date +%s.%N)
      for _ in 1 2 3 4 5; do sh -c "$1"; done
      end=$(date +%s.%N)
      echo "($end - $start) * 1000" | bc -l
    fi
  }
  ours=$(msec "\"$cli\" batch < \"$tmp/cases.tsv\" > /dev/null 2>&1")
  theirs=$(msec "units -t < \"$tmp/units.txt\" > /dev/null 2>&1")
  echo "10,000 cases, five runs: velmora-cli batch $ours ms, GNU units $theirs ms:" \
       "$(echo "$theirs / $ours" | bc -l | cut -c1-5)x"
fi

echo "shared objects loaded by one run: $(ldd "$cli" | grep -c '=>')" \
     "($(ldd "$cli" | awk '/=>/ {print $1}' | tr '\n' ' '))"

# Milliseconds per process of a command run many times (stdout and stderr dropped;
# a failing command still counts).
per_process() {
  local runs=$1; shift
  local start end
  start=$(date +%s.%N)
  for _ in $(seq "$runs"); do "$@" > /dev/null 2>&1 || true; done
  end=$(date +%s.%N)
  echo "($end - $start) * 1000 / $runs" | bc -l | cut -c1-5
}
runs=200
echo "baseline: $(per_process $runs /bin/true) ms per /bin/true process (shell fork and exec)"
echo "convert: $(per_process $runs "$cli" convert 1000 kg/m^3 lb/ft^3) ms per process"
echo "convert --json: $(per_process $runs "$cli" convert --json 1000 kg/m^3 lb/ft^3) ms per process"
echo "convert, failing: $(per_process $runs "$cli" convert 1 m kg) ms per process"
echo "calc (window start-up over the data folder): $(per_process 50 "$cli" calc 1 km m) ms per process"
# CPU time of one convert, which a busy machine's scheduling does not inflate.
if command -v perf > /dev/null && perf stat -r 1 /bin/true > /dev/null 2>&1; then
  for args in "convert 1000 kg/m^3 lb/ft^3" "convert --json 1000 kg/m^3 lb/ft^3"; do
    # shellcheck disable=SC2086
    perf stat -r 300 "$cli" $args 2>&1 > /dev/null |
      awk -v what="$args" '/task-clock/ {print "cpu time of " what ": " $1 " ms (perf stat, 300 runs)"}
                           /elapsed/ {print "wall time of " what ": " $1 * 1000 " ms"}'
  done
fi
