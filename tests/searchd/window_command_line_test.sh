#!/usr/bin/env bash
# The desktop program's command line: --help and --version print and end; --convert opens on
# a conversion, and a second --convert hands its conversion to the window already running.
# Usage: window_command_line_test.sh BIN_DIR VERSION
set -euo pipefail
bin=$(cd "$1" && pwd)
version=$2
tmp=$(mktemp -d)
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/private_bus.sh"
window_pid=""
trap '[ -z "$window_pid" ] || kill "$window_pid" 2>/dev/null || true; end_bus; rm -rf "$tmp"' EXIT

name=org.velmora.Velmora
shown() {
  gdbus call --session --dest "$name" --object-path /org/velmora/Velmora --method org.velmora.Velmora.Window.Shown
}
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data"
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Printed without a display or a bus.
(unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
 "$bin/velmora" --help > "$tmp/help") || fail "--help exited non-zero"
grep -q "^Usage: velmora .*--convert VALUE FROM TO" "$tmp/help" || fail "--help: $(cat "$tmp/help")"
same "velmora $version" "$(env -u QT_QPA_PLATFORM "$bin/velmora" --version)" "--version"
for args in "--bogus" "--convert 5 ft" "--category Length" "--convert 5 ft m extra"; do
  status=0
  # shellcheck disable=SC2086
  "$bin/velmora" $args > /dev/null 2> "$tmp/usage" || status=$?
  same 2 "$status" "exit status of velmora $args"
  grep -q "^Usage: velmora" "$tmp/usage" || fail "no usage after velmora $args"
done

start_bus
# The first start opens its window on the conversion (5 ft = 5 x 0.3048 m).
"$bin/velmora" --convert 5 ft m --category length & window_pid=$!
wait_for_owner "$name" yes
same "(['5', 'ft', 'm', 'Length', ' 1.524'],)" "$(shown)" "the window opened on --convert"

# A second start hands its conversion over and ends; the first window shows it.
timeout 30 "$bin/velmora" --convert -40 C F --category Temperature || fail "the second start did not end well"
same "(['-40', 'C', 'F', 'Temperature', '-40'],)" "$(shown)" "the conversion handed over"
timeout 30 "$bin/velmora" --convert -- 100 C F || fail "--convert -- VALUE"
same "(['100', 'C', 'F', 'Temperature', ' 212'],)" "$(shown)" "the conversion after --"
status=0
timeout 30 "$bin/velmora" --convert 1 m ft --category "no such category" 2> "$tmp/err" || status=$?
same 1 "$status" "a category the window does not list"
grep -qF 'no category "no such category"' "$tmp/err" || fail "the refusal: $(cat "$tmp/err")"
same "(['100', 'C', 'F', 'Temperature', ' 212'],)" "$(shown)" "after the refused hand-over"
# A plain start raises the running window and ends: one window per user.
timeout 30 "$bin/velmora" || fail "a plain second start did not hand over"
kill -0 "$window_pid" || fail "the first window ended"
kill "$window_pid"; wait "$window_pid" 2>/dev/null || true; window_pid=""
wait_for_owner "$name" no

# Without a session bus the window listens on a socket of its own in $XDG_RUNTIME_DIR.
end_bus; bus_pid=""
export DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/no-bus"
socket="$XDG_RUNTIME_DIR/velmora-window"
# The socket file's number and change time: a new file may reuse the number of one removed.
inode() { [ -S "$socket" ] && stat -c '%i %z' "$socket" || echo none; }
# Waits until a window listens on a socket other than the one left before (by a window ended).
wait_for_socket() {
  for _ in $(seq 300); do [ "$(inode)" != none ] && [ "$(inode)" != "$1" ] && return 0; sleep 0.1; done
  fail "no new socket $socket after 30 s"
}
before=$(inode)
"$bin/velmora" --convert 5 ft m --category length & window_pid=$!
wait_for_socket "$before"
same 700 "$(stat -c %a "$XDG_RUNTIME_DIR")" "the runtime folder's permissions"
# Each start below ends at once: a second window would stay open until the timeout.
timeout 30 "$bin/velmora" --convert 7 ft m --category length || fail "the hand-over over the socket"
timeout 30 "$bin/velmora" || fail "a plain start over the socket"
status=0
timeout 30 "$bin/velmora" --convert 1 m ft --category "no such category" 2> "$tmp/err" || status=$?
same 1 "$status" "a category the window does not list, over the socket"
grep -qF 'no category "no such category"' "$tmp/err" || fail "the refusal over the socket: $(cat "$tmp/err")"
if command -v python3 > /dev/null; then
  # What the window shows now: the conversion handed over (7 ft = 7 x 0.3048 m = 2.1336 m).
  got=$(python3 -c 'import socket,sys
s=socket.socket(socket.AF_UNIX); s.connect(sys.argv[1]); s.sendall(b"shown\n")
print(s.makefile().readline().rstrip("\n"))' "$socket")
  same "$(printf 'ok\t7\tft\tm\tLength\t 2.1336')" "$got" "the conversion handed over the socket"
fi
kill -0 "$window_pid" || fail "the first window ended"
# A socket left by a window that died is taken over by the next one.
kill -9 "$window_pid"; wait "$window_pid" 2>/dev/null || true; window_pid=""
[ -S "$socket" ] || fail "the killed window's socket is gone"
dead=$(inode)
"$bin/velmora" & window_pid=$!
wait_for_socket "$dead"
timeout 30 "$bin/velmora" --convert 2 ft in --category length || fail "the hand-over to a window after a dead one"
kill -0 "$window_pid" || fail "the window after a dead one ended"
echo "window command line checks passed"
