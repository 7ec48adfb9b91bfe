#!/usr/bin/env bash
# velmora-search on a session bus of its own, asked as the desktops ask it (gdbus): activation
# by its service file, both interfaces, the copy and the window it opens, its idle exit.
# Usage: search_service_test.sh BIN_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
tmp=$(mktemp -d)
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/private_bus.sh"
trap 'end_bus; rm -rf "$tmp"' EXIT

name=org.velmora.Velmora.SearchProvider
path=/org/velmora/Velmora/SearchProvider
shell=org.gnome.Shell.SearchProvider2
runner=org.kde.krunner1
# "--": a query may begin with a minus sign.
call() { gdbus call --session --dest "$name" --object-path "$path" --method "$1" -- "${@:2}"; }

# The activated program inherits the bus's environment: the test hooks go there.
export VELMORA_SEARCH_COPY_LOG="$tmp/copied"
export VELMORA_SEARCH_IDLE_MS=1500
cat > "$tmp/window" <<'SH'
#!/bin/sh
printf '%s|' "$@" >> "$VELMORA_TEST_OPENED"; echo >> "$VELMORA_TEST_OPENED"
SH
chmod +x "$tmp/window"
export VELMORA_WINDOW_PROGRAM="$tmp/window" VELMORA_TEST_OPENED="$tmp/opened"
printf '[D-BUS Service]\nName=%s\nExec=%s\n' "$name" "$bin/velmora-search" > "$services/$name.service"
start_bus
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY

# Not running until the first query starts it.
! has_owner "$name" || fail "running before any query"
same "(['convert\\t5\\tft\\tm'],)" "$(call $shell.GetInitialResultSet "['5', 'ft', 'to', 'm']")" "a conversion"
has_owner "$name" || fail "the query did not start the service"

# GetInitialResultSet: a currency, a term, non-queries.
same "(['convert\\t100\\tUS Dollar\\tEuro'],)" \
  "$(call $shell.GetInitialResultSet "['100', 'US', 'Dollar', 'Euro']")" "a currency"
same "(['define\\tReynolds number'],)" \
  "$(call $shell.GetInitialResultSet "['define', 'Reynolds', 'number']")" "a term"
for terms in "['firefox']" "['2+2']" "['5']" "['5', 'ft', 'to', 'furlongz']" "[]"; do
  same "(@as [],)" "$(call $shell.GetInitialResultSet "$terms")" "no result for $terms"
done
# A request of two units that do not convert is answered with why, and copies nothing.
same "(['convert\\t5\\tft\\tkg'],)" "$(call $shell.GetInitialResultSet "['5', 'ft', 'to', 'kg']")" "a refusal"
metas=$(call $shell.GetResultMetas "['convert\\t5\\tft\\tkg']")
grep -qF "'name': <'no result'>" <<<"$metas" || fail "refusal name: $metas"
grep -qF "'description': <'No conversion from \"ft\" to \"kg\": \"ft\" is m and \"kg\" is kg: different dimensions'>" \
  <<<"$metas" || fail "refusal description: $metas"
! grep -qF "clipboardText" <<<"$metas" || fail "a refusal offers a copy: $metas"
same "(['convert\\t5\\tft\\tcm'],)" \
  "$(call $shell.GetSubsearchResultSet "['convert\\t5\\tft\\tm']" "['5', 'ft', 'to', 'cm']")" "a subsearch"
same "(['convert\\t150\\tpsi\\tkilo_Pa', 'convert\\t150\\tpsi\\tmega_Pa', 'convert\\t150\\tpsi\\tbar'],)" \
  "$(call $shell.GetInitialResultSet "['150', 'psi']")" "a value and its unit"

# GetResultMetas: the answer as the name, the sentence as the description (5 ft = 5 x 0.3048 m).
metas=$(call $shell.GetResultMetas "['convert\\t5\\tft\\tm', 'define\\tReynolds number', 'no such id']")
grep -qF "'name': <'1.524 m'>" <<<"$metas" || fail "name: $metas"
grep -qF "'description': <'5 ft = 1.524 m, Length'>" <<<"$metas" || fail "description: $metas"
grep -qF "'icon': <('themed', <['org.velmora.Velmora']>)>" <<<"$metas" || fail "serialized icon: $metas"
grep -qF "'gicon': <'org.velmora.Velmora'>" <<<"$metas" || fail "icon name: $metas"
grep -qF "'name': <'Reynolds number'>" <<<"$metas" || fail "term name: $metas"
grep -qF "'description': <'Reynolds number (Re): A dimensionless number" <<<"$metas" || fail "term line: $metas"
same 2 "$(grep -o "'id':" <<<"$metas" | wc -l)" "metas for the two known ids"

# ActivateResult copies the number as Copy number writes it (fifteen significant digits).
call $shell.ActivateResult 'convert\t5\tft\tm' "['5', 'ft', 'to', 'm']" 0 > /dev/null
same "1.524" "$(tail -n1 "$tmp/copied")" "the copied number"
# Activating a refusal opens the window on it, where the reason shows, and copies nothing.
call $shell.ActivateResult 'convert\t5\tft\tkg' "['5', 'ft', 'to', 'kg']" 0 > /dev/null
for _ in $(seq 100); do [ -s "$tmp/opened" ] && break; sleep 0.1; done
same "--convert|5|ft|kg|--category|Length|" "$(tail -n1 "$tmp/opened")" "the window opened on a refusal"
same "1.524" "$(tail -n1 "$tmp/copied")" "nothing copied for a refusal"
: > "$tmp/opened"
# LaunchSearch opens the window on the first answer.
call $shell.LaunchSearch "['150', 'psi']" 0 > /dev/null
for _ in $(seq 100); do [ -s "$tmp/opened" ] && break; sleep 0.1; done
same "--convert|150|psi|kilo_Pa|--category|Pressure|" "$(tail -n1 "$tmp/opened")" "the window launched"

# The runner: Actions, Match, Run with the default action and with "open".
same "([('open', 'Open in Velmora', 'org.velmora.Velmora')],)" "$(call $runner.Actions)" "the runner's actions"
match=$(call $runner.Match "-40 C in F")
grep -qF "[('convert\\t-40\\tC\\tF', '-40 F', 'org.velmora.Velmora', 100, 1.0, {" <<<"$match" || fail "match: $match"
grep -qF "'subtext': <'-40 C = -40 F, Temperature'>" <<<"$match" || fail "match subtext: $match"
grep -qF "'actions': <['open']>" <<<"$match" || fail "match actions: $match"
same "(@a(sssida{sv}) [],)" "$(call $runner.Match "firefox")" "no match for a non-query"
# A value written with its units converts from them and is said as typed.
match=$(call $runner.Match "5 ft 3 in to cm")
grep -qF "[('convert\\t5 ft 3 in\\tft;in\\tcm', '160.02 cm'" <<<"$match" || fail "value with units: $match"
grep -qF "'subtext': <'5 ft 3 in = 160.02 cm, Length'>" <<<"$match" || fail "value with units subtext: $match"
call $runner.Run 'convert\t-40\tC\tF' '' > /dev/null
same "-40" "$(tail -n1 "$tmp/copied")" "the number the runner copied"
call $runner.Run 'convert\t5\tft\tm' 'open' > /dev/null
for _ in $(seq 100); do [ "$(wc -l < "$tmp/opened")" -ge 2 ] && break; sleep 0.1; done
same "--convert|5|ft|m|--category|Length|" "$(tail -n1 "$tmp/opened")" "the window the runner opened"

# Idle: the service ends, and the next query starts it again.
wait_for_owner "$name" no
same "(['convert\\t5\\tft\\tm'],)" "$(call $shell.GetInitialResultSet "['5', 'ft', 'm']")" "after the idle exit"

# The option shortens the idle time of a service started by hand; the name is not taken twice.
wait_for_owner "$name" no
unset VELMORA_SEARCH_IDLE_MS
timeout 30 "$bin/velmora-search" --idle-ms 200 || fail "velmora-search --idle-ms 200 did not end by itself"
"$bin/velmora-search" --idle-ms 5000 & first=$!
wait_for_owner "$name" yes
status=0
timeout 30 "$bin/velmora-search" 2> "$tmp/second.err" || status=$?
same 1 "$status" "a second service's exit status"
grep -q "is taken" "$tmp/second.err" || fail "second service: $(cat "$tmp/second.err")"
wait "$first"

"$bin/velmora-search" --help | grep -q "^Usage: velmora-search" || fail "--help"
same "velmora-search $("$bin/velmora-cli" --version | cut -d' ' -f2)" "$("$bin/velmora-search" --version)" "--version"
status=0
"$bin/velmora-search" --idle-ms soon 2> /dev/null || status=$?
same 2 "$status" "a bad idle time"
echo "search service checks passed"
