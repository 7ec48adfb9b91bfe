#!/usr/bin/env bash
# The desktop search service on a session bus of its own: the first answer after the bus
# starts it (each start after its idle exit), then the median time of each kind of query.
#   bench/search.sh [build-dir] [calls] [starts]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
calls=${2:-2000}
starts=${3:-10}
for p in velmora-search search_bus_bench; do
  [ -x "$build/bin/$p" ] || { echo "no $build/bin/$p: build it first" >&2; exit 2; }
done
tmp=$(mktemp -d)
fail() { echo "$*" >&2; exit 1; }
source "$(dirname "$0")/../tests/searchd/private_bus.sh"
trap 'end_bus; rm -rf "$tmp"' EXIT
name=org.velmora.Velmora.SearchProvider
printf '[D-BUS Service]\nName=%s\nExec=%s\n' "$name" "$build/bin/velmora-search" > "$services/$name.service"
# A short idle time, so the starts follow each other quickly. With DISPLAY or WAYLAND_DISPLAY
# set, the service connects to that display at its start, as on a desktop.
export VELMORA_SEARCH_IDLE_MS=200
unset QT_QPA_PLATFORM
echo "display: ${DISPLAY:-${WAYLAND_DISPLAY:-none}}"
start_bus
"$build/bin/search_bus_bench" "$calls" "$starts"
