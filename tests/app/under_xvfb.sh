#!/bin/sh
# Runs a command on the X platform of a private Xvfb. The server never resets: by default it
# does when its last client leaves, and a program connecting meanwhile (a test starting the
# program again) is refused ("could not connect to display"). The display number is drawn at
# random from a wide range, so that no test takes the number of a server still shutting down.
# Usage: under_xvfb.sh COMMAND [ARGUMENT...]
set -eu
tmp=$(mktemp -d)
xvfb=""
# The server is waited for, so that it is gone when the test ends.
trap '[ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; } || true; rm -rf "$tmp"' EXIT
chmod 700 "$tmp"
display=""
for _ in 1 2 3 4 5 6 7 8 9 10; do
    n=$(( $(od -An -N2 -tu2 /dev/urandom | tr -d ' ') % 900 + 100 ))
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 640x480x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb=$!
    # Ready once its socket is there; 30 s for a loaded machine.
    for _ in $(seq 300); do
        [ -e "/tmp/.X11-unix/X$n" ] && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$xvfb" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
        display=$n
        break
    fi
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=""
done
[ -n "$display" ] || { echo "under_xvfb.sh: Xvfb did not start" >&2; exit 1; }
DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp" "$@"
