#!/usr/bin/env bash
# Redraws data/vmbg.jpg, the panels' background picture, with a small Qt tool of ours.
# Usage: scripts/make_background.sh [build-folder]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
cmake -S . -B "$build" -G Ninja -DVELMORA_BUILD_APP=ON >/dev/null
cmake --build "$build" -j2 --target velmora_make_background
"$build/bin/velmora_make_background" data/vmbg.jpg
echo "data/vmbg.jpg: $(stat -c %s data/vmbg.jpg) bytes"
