#!/usr/bin/env bash
# What choosing an answer starts where no clipboard history takes the copy: velmora-search
# --copy holds the text on the X clipboard, and ends when another program takes it.
# Usage: clipboard_holder_test.sh BIN_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
tmp=$(mktemp -d)
fail() { echo "FAIL: $*" >&2; exit 1; }
xvfb="" holder=""
trap '[ -z "$holder" ] || kill "$holder" 2>/dev/null || true; [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
      rm -rf "$tmp"' EXIT

display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 640x480x24 -nolisten tcp -noreset > /dev/null 2>&1 & xvfb=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp"
chmod 700 "$tmp"

"$bin/velmora-search" --copy "1.52400000000000" & holder=$!
for _ in $(seq 100); do [ "$("$bin/clipboard_tool")" = "1.52400000000000" ] && break; sleep 0.1; done
[ "$("$bin/clipboard_tool")" = "1.52400000000000" ] || fail "the clipboard holds \"$("$bin/clipboard_tool")\""
kill -0 "$holder" || fail "the holder ended while it held the clipboard"
"$bin/clipboard_tool" --take other || fail "could not take the clipboard"
for _ in $(seq 300); do kill -0 "$holder" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$holder" 2>/dev/null || fail "the holder still runs after another program took the clipboard"
wait "$holder" || fail "the holder's exit status"
holder=""

status=0
env -u DISPLAY "$bin/velmora-search" --copy x 2> /dev/null || status=$?
[ "$status" -eq 1 ] || fail "--copy without a display exited $status"
echo "clipboard holder checks passed"
