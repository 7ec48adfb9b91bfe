#!/bin/sh
# Runs a command on the X platform of a private Xvfb. The server picks a free display itself
# (-displayfd), so tests run side by side never race for one.
# Usage: under_xvfb.sh COMMAND [ARGUMENT...]
set -eu
tmp=$(mktemp -d)
xvfb=""
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true; rm -rf "$tmp"' EXIT
chmod 700 "$tmp"
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 300); do
    [ -s "$tmp/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
done
display=$(cat "$tmp/display")
[ -n "$display" ] || { echo "under_xvfb.sh: Xvfb did not start" >&2; exit 1; }
DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp" "$@"
