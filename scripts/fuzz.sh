#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while, one after another.
#   scripts/fuzz.sh [SECONDS] [TARGET...]   (default: 600 seconds, every target)
# New corpus entries go to build-fuzz/work/<target> (the seeds in fuzz/corpus stay as they
# are), findings to build-fuzz/artifacts/, the run's log to build-fuzz/logs/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(get_result explain unit_file currency_rates definition number_formats number_text)

scripts/ensure-packages.sh clang libclang-rt-14-dev llvm
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_FUZZ=ON -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_APP=OFF -DVELMORA_BENCH=OFF >/dev/null
cmake --build build-fuzz -j2 $(printf -- '--target fuzz_%s ' "${targets[@]}")

mkdir -p build-fuzz/artifacts build-fuzz/logs
status=0
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/work/$t"
  echo "fuzzing $t for ${seconds}s"
  if ! build-fuzz/bin/fuzz_"$t" "build-fuzz/work/$t" "fuzz/corpus/$t" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/artifacts/$t-" >"build-fuzz/logs/$t.log" 2>&1; then
    echo "$t: finding, see build-fuzz/logs/$t.log" >&2
    status=1
  fi
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)' "build-fuzz/logs/$t.log" |
    sed "s/^/$t /" || true
done
exit $status
