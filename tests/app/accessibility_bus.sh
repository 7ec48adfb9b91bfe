#!/bin/sh
# Runs a command with the accessibility bus started on the session bus: Qt tells assistive
# tools of changes only once that bus is there.
# Usage (on a display, inside a private session bus): accessibility_bus.sh COMMAND [ARGUMENT...]
set -eu
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 VELMORA_ACCESSIBILITY_BUS=1 exec "$@"
