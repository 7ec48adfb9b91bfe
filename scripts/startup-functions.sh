#!/usr/bin/env bash
# Lists the functions of our own that run at start: the desktop program's, from its start until
# the main window is painted and idle (a first start, and one that restores a session with long
# lists), into app/startup_functions.txt; velmora-cli's, for a few one-conversion runs, into
# cli/startup_functions.txt. The link places them side by side ahead of the rest of the code,
# so a start maps those pages and not every page of the program: the system maps a program's
# code in blocks around each page it runs, and functions scattered over the whole program made
# a start map all of it.
# A function missing from a list still runs, only from a page further away; rerun this when
# start-up changes much. Needs valgrind and Xvfb.
#   scripts/startup-functions.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
program="$build/bin/velmora"
cli="$build/bin/velmora-cli"
for p in "$program" "$cli"; do
  [ -x "$p" ] || { echo "no $p: build the velmora and velmora-cli targets first" >&2; exit 2; }
done

work=$(mktemp -d)
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.05; done
# shellcheck source=bench/history_data.sh
. bench/history_data.sh

# Two starts: a first one, and one that restores a session in the normal layout with long
# lists, as bench/startup.sh measures them. The start-up probe quits once the first frame is
# painted and the window idles; each profile is cut where it asks to quit, so the way out is
# not counted.
profiles=()
for case in first history; do
  mkdir -p "$work/$case/config" "$work/$case/data"
  if [ "$case" = history ]; then write_history_data "$work/$case/data" "$work/$case/config"; fi
  DISPLAY=":$display" HOME="$work/$case" XDG_CONFIG_HOME="$work/$case/config" XDG_DATA_HOME="$work/$case/data" \
    VELMORA_STARTUP_PROBE=1 valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/$case/profile.%p" \
    --dump-before='_ZN16QCoreApplication4exitEi' "$program" >/dev/null 2>"$work/log" ||
    { cat "$work/log" >&2; exit 1; }
  profile=$(ls "$work/$case"/profile.*.1 2>/dev/null | head -1)
  [ -n "$profile" ] || { echo "the program did not reach its first frame ($case start)" >&2; exit 1; }
  profiles+=("$profile")
done

# The functions of a program that ran in the profiles given, by every name they have.
list_functions() {
  local binary=$1
  shift
  nm --defined-only "$binary" | awk '$2 ~ /^[tTwW]$/ { print $1, $3 }' >"$work/symbols"
  python3 - "$work/symbols" "$(realpath "$binary")" "$@" <<'EOF'
import collections, re, sys

symbols, program = sys.argv[1:3]
ran = set()
for profile in sys.argv[3:]:
    # Names in a callgrind file are given once as "(id) name" and later as "(id)".
    names = {"ob": {}, "fn": {}}
    current = None
    for line in open(profile):
        key, eq, rest = line.rstrip("\n").partition("=")
        if not eq or key not in ("ob", "cob", "fn", "cfn"):
            continue
        m = re.match(r"\((\d+)\)(?: (.*))?$", rest)
        if not m:
            continue
        table = names["ob" if key in ("ob", "cob") else "fn"]
        if m.group(2) is not None:
            table[m.group(1)] = m.group(2)
        if key == "ob":
            current = table[m.group(1)]
        elif key == "fn" and current in (program, "???"):
            # Code in a section of its own name is seen as of no object, but keeps its name.
            ran.add(re.sub(r"'\d+$", "", table[m.group(1)]))

# Every name of a function (constructors and destructors have two at one address) and, for a
# thunk, the function it adjusts for: the link finds a function's section by one of them.
at = collections.defaultdict(set)
address = {}
for line in open(symbols):
    a, name = line.split()
    at[a].add(name)
    address[name] = a
out = set()
for name in ran:
    if not name.startswith("_Z"):
        continue
    for n in [name] + [("_Z" + m.group(1)) for m in [re.match(r"_ZT[hv](?:n?\d+_)+(.*)$", name)] if m]:
        if n in address:
            out |= at[address[n]]
print("\n".join(sorted(out)))
EOF
}
list_functions "$program" "${profiles[@]}" >app/startup_functions.txt
echo "app/startup_functions.txt: $(wc -l <app/startup_functions.txt) functions"

# velmora-cli: one conversion through the walk, one by dimension, one written as JSON.
for args in "convert 1 km m" "convert 1000 kg/m^3 lb/ft^3" "convert --json 60 mph km/h"; do
  # shellcheck disable=SC2086
  valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/cli.%p" "$cli" $args >/dev/null 2>"$work/log" ||
    { cat "$work/log" >&2; exit 1; }
done
list_functions "$cli" "$work"/cli.* >cli/startup_functions.txt
echo "cli/startup_functions.txt: $(wc -l <cli/startup_functions.txt) functions"
