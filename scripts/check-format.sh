#!/usr/bin/env bash
# Fails, naming the files, when a C++ source strays from .clang-format.
# usage: scripts/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi

if [ "${1-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi

# One run for all files; each stray line is reported as "FILE:LINE:COL: error: ...".
mapfile -t strays < <(clang-format --dry-run --Werror "${files[@]}" 2>&1 |
                      sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
if [ ${#strays[@]} -gt 0 ]; then
  echo "These files are not formatted as .clang-format says (scripts/check-format.sh --fix formats them):" >&2
  printf '  %s\n' "${strays[@]}" >&2
  exit 1
fi
