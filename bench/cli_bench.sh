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
