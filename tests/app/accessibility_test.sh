#!/bin/sh
# The accessible tree of each window state, on a private Xvfb and a private session bus (which
# starts the accessibility bus itself).
# Usage: accessibility_test.sh VELMORA
set -eu
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/under_xvfb.sh" dbus-run-session -- /usr/bin/python3 "$here/accessibility_walk.py" "$1"
