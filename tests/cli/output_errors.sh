#!/usr/bin/env bash
# Output that cannot be written ends velmora-cli with the reason and status 2:
# a full disk, a closed descriptor, a reader that went away (SIGPIPE ignored).
set -u
cli=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expect() {  # expect NAME STATUS WANTED_STDERR_PART ACTUAL_STATUS STDERR_FILE
  [ "$4" -eq "$2" ] || fail "$1: exit $4, wanted $2"
  grep -qF "$3" "$5" || fail "$1: stderr lacks \"$3\": $(head -c 300 "$5")"
}

for i in $(seq 1 200000); do printf '1\tft\tin\n'; done > "$tmp/lines"

"$cli" convert 1 ft m > /dev/full 2> "$tmp/err"
expect "convert to /dev/full" 2 "velmora-cli: write error: No space left on device" $? "$tmp/err"

"$cli" batch < "$tmp/lines" > /dev/full 2> "$tmp/err"
expect "batch to /dev/full" 2 "velmora-cli: write error: No space left on device" $? "$tmp/err"

"$cli" batch < "$tmp/lines" >&- 2> "$tmp/err"
expect "batch with stdout closed" 2 "velmora-cli: write error: Bad file descriptor" $? "$tmp/err"

# With SIGPIPE ignored the write fails with EPIPE: the tool stops at once instead of reading on.
( trap '' PIPE
  "$cli" batch < "$tmp/lines" 2> "$tmp/err" | head -n 1 > "$tmp/first"
  echo "${PIPESTATUS[0]}" > "$tmp/status" )
expect "batch into a closed pipe" 2 "velmora-cli: write error: Broken pipe" "$(cat "$tmp/status")" "$tmp/err"
[ "$(cat "$tmp/first")" = " 12" ] || fail "closed pipe: first line $(cat "$tmp/first")"

# An ordinary run still ends well and writes everything.
"$cli" batch < "$tmp/lines" > "$tmp/out" 2> "$tmp/err" || fail "batch to a file exited $?"
[ "$(wc -l < "$tmp/out")" -eq 200000 ] || fail "batch to a file wrote $(wc -l < "$tmp/out") lines"

if [ "$failures" -eq 0 ]; then echo "output errors: all cases passed"; else exit 1; fi
