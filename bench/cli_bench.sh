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

runs=200
start=$(date +%s.%N)
for _ in $(seq $runs); do /bin/true > /dev/null; done
end=$(date +%s.%N)
echo "baseline: $(echo "($end - $start) * 1000 / $runs" | bc -l | cut -c1-5) ms per /bin/true process (shell fork and exec)"
start=$(date +%s.%N)
for _ in $(seq $runs); do "$cli" convert 1000 kg/m^3 lb/ft^3 > /dev/null; done
end=$(date +%s.%N)
echo "convert: $(echo "($end - $start) * 1000 / $runs" | bc -l | cut -c1-5) ms per process"
