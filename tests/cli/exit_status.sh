#!/usr/bin/env bash
# One case per row of the exit-status table (README, --help, velmora-cli(1)), run through
# the built program.
# usage: exit_status.sh CLI
set -u
cli=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config"
# A copy of the program beside no data folder.
mkdir -p "$tmp/bare"
cp "$cli" "$tmp/bare/velmora-cli"
failures=0

expect() {
  local want=$1; shift
  "$@" > /dev/null 2>&1 < /dev/null
  local got=$?
  if [ "$got" != "$want" ]; then
    echo "FAIL: $* exited $got, not $want"
    failures=$((failures + 1))
  fi
}

# 0: a result.
expect 0 "$cli" convert 1 ft in
expect 0 "$cli" units Length
expect 0 "$cli" define acre
# 1: a conversion failed, or a term is unknown.
expect 1 "$cli" convert 1 m kg
expect 1 "$cli" convert 5 zzz m
expect 1 "$cli" define zzzqqxx
expect 1 sh -c "printf '5\tzzz\tm\n' | \"$cli\" batch --strict"
# 2: bad usage, unreadable input, missing data.
expect 2 "$cli" convert 5 ft
expect 2 "$cli" convert --no-such-option 5 ft m
expect 2 "$cli" units Lenght-no-such-category
expect 2 "$cli" rates import "$tmp/no-such-file.xml"
expect 2 "$tmp/bare/velmora-cli" units Length

[ "$failures" = 0 ] && echo "exit statuses: every row holds"
exit $((failures > 0))
