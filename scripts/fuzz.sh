#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while, two at a time.
#   scripts/fuzz.sh [SECONDS] [TARGET...]   (default: 600 seconds, every target)
# New corpus entries go to build-fuzz/found/<target> (the seeds in fuzz/corpus stay as they
# are), findings to build-fuzz/artifacts/, each run's log to build-fuzz/logs/<target>.log.
# Exits non-zero when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && mapfile -t targets < fuzz/targets.txt

scripts/ensure-packages.sh clang libclang-rt-14-dev llvm
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_FUZZ=ON -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_APP=OFF -DVELMORA_BENCH=OFF >/dev/null
cmake --build build-fuzz -j2 $(printf -- '--target fuzz_%s ' "${targets[@]}")
mkdir -p build-fuzz/artifacts build-fuzz/logs

fuzz_one() {
  local t=$1
  mkdir -p "build-fuzz/found/$t"
  if nice -n 10 build-fuzz/bin/fuzz_"$t" "build-fuzz/found/$t" "fuzz/corpus/$t" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -dict=fuzz/units.dict \
      -artifact_prefix="build-fuzz/artifacts/$t-" >"build-fuzz/logs/$t.log" 2>&1; then
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "build-fuzz/logs/$t.log" | sed "s/^/$t /"
  else
    echo "$t: finding, see build-fuzz/logs/$t.log" >&2
    return 1
  fi
}

# Two at a time: the machine has two cores.
status=0
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge 2 ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
  echo "fuzzing $t for ${seconds}s"
  fuzz_one "$t" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit $status
