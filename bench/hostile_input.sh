#!/usr/bin/env bash
# What hostile lines cost "velmora-cli batch": one 10 MB name, and 100,000 lines each
# naming a different unknown unit. Times are CPU seconds (user + system) of the run.
# Usage: bench/hostile_input.sh [build/bin/velmora-cli] [lines]
set -euo pipefail
cli=${1:-build/bin/velmora-cli}
lines=${2:-100000}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

awk 'BEGIN { printf "5\tft\t"; for (i = 0; i < 10000000; i++) printf "m"; printf "\n" }' > "$tmp/long.tsv"
awk -v n="$lines" 'BEGIN { srand(1); for (i = 0; i < n; i++) { s = "";
  for (j = 0; j < 8; j++) s = s sprintf("%c", 97 + int(rand() * 26)); printf "5\tft\t%s\n", s } }' > "$tmp/unknown.tsv"

cpu() { /usr/bin/time -f "%U %S" "$@" 2>&1 >/dev/null | tail -1 | awk '{ print $1 + $2 }'; }
long=$(cpu sh -c "\"$cli\" batch < \"$tmp/long.tsv\" 2>/dev/null")
echo "one 10 MB line: $long s CPU; the message quotes $("$cli" batch < "$tmp/long.tsv" 2>&1 >/dev/null | wc -c) bytes"
unknown=$(cpu sh -c "\"$cli\" batch < \"$tmp/unknown.tsv\" 2>/dev/null")
echo "$lines unknown-unit lines: $unknown s CPU, $(echo "$lines / $unknown" | bc -l | cut -d. -f1) lines/s"
