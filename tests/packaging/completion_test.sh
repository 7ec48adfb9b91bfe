#!/usr/bin/env bash
# Bash completion of velmora-cli in a real interactive bash under tmux: each
# case types a line, presses Tab, runs what completion made of it and checks
# the screen. usage: completion_test.sh BIN_FOLDER COMPLETION_FILE
set -u
bin=$1
completion=$2
session=velmora-completion-$$
socket=$(mktemp -u)
tmux_() { tmux -S "$socket" "$@"; }
marks=$(mktemp -d)
trap 'tmux_ kill-server 2>/dev/null; rm -rf "$socket" "${rc:-}" "$marks"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The shell reads its prompt and the completion from an rc file of its own and
# marks when it has read it: a key sent earlier (Ctrl+C above all) would cut the
# rc file short and leave a shell without the completion.
rc=$(mktemp)
printf "PS1='$ '\nsource '%s'\nbind 'set bell-style none'\n: > '%s/ready'\n" "$completion" "$marks" > "$rc"
if ! tmux_ new-session -d -s "$session" -x 200 -y 50 \
  "env -i HOME=\"${HOME:-/}\" TERM=xterm PATH=\"$bin:/usr/bin:/bin\" LC_ALL=C.UTF-8 bash --rcfile '$rc' --noprofile -i"; then
  echo "FAIL: tmux cannot start a shell"; exit 1
fi
# Waits for a file of the shell's, for at most 30 seconds.
wait_mark() {
  local i
  for ((i = 0; i < 300; i++)); do
    [ -e "$marks/$1" ] && return 0
    tmux_ has-session -t "$session" 2>/dev/null || { echo "FAIL: the shell under tmux ended"; exit 1; }
    sleep 0.1
  done
  return 1
}
wait_mark ready || { echo "FAIL: the shell did not read its rc file"; exit 1; }

screen() { tmux_ capture-pane -p -t "$session" -S -50; }
# Waits until grep with the options given finds a text on the screen, for at most 30
# seconds (completion runs the tool): -qF anywhere, -qxF as a whole line (the screen keeps
# no blanks at the end of a line).
wait_screen() {
  local i
  for ((i = 0; i < 300; i++)); do
    screen | grep "$1" -- "$2" && return 0
    sleep 0.1
  done
  return 1
}
# A fresh, empty command line: the last line of the screen is the bare prompt. The
# shell marks when it has cleared, so the screen from before cannot pass for it.
clear_screen() {
  local i
  rm -f "$marks/cleared"
  tmux_ send-keys -t "$session" C-c
  tmux_ send-keys -t "$session" -l "clear; : > '$marks/cleared'"
  tmux_ send-keys -t "$session" Enter
  wait_mark cleared || return 1
  for ((i = 0; i < 300; i++)); do
    [ "$(screen | grep -v '^$' | tail -n 1)" = "\$" ] && [ "$(screen | grep -vc '^$')" -eq 1 ] && return 0
    sleep 0.1
  done
}

# run_case NAME TYPED KEYS WANTED_LINE [REST]: types TYPED, presses KEYS (Tab, or Tab Tab),
# checks that the command line then reads WANTED_LINE and that it runs with REST typed after.
run_case() {
  local name=$1 typed=$2 keys=$3 wanted=$4 rest=${5-}
  clear_screen
  tmux_ send-keys -t "$session" -l "$typed"
  for k in $keys; do tmux_ send-keys -t "$session" "$k"; sleep 0.5; done
  if ! wait_screen -qxF "$ ${wanted% }"; then
    fail "$name: the line is not \"$wanted\":"; screen | grep -v '^$' | tail -5
    return
  fi
  tmux_ send-keys -t "$session" -l "$rest"'> /dev/null; echo "<<status $?>>"'
  tmux_ send-keys -t "$session" Enter
  wait_screen -qF "<<status 0>>" || { fail "$name: the completed command failed:"; screen | grep -v '^$' | tail -5; }
}

run_case "a quoted name with a blank" "velmora-cli units 'Lens p" Tab "velmora-cli units 'Lens power' "
run_case "a double-quoted name" 'velmora-cli units "Lens p' Tab 'velmora-cli units "Lens power" '
run_case "an escaped blank" 'velmora-cli units Lens\ p' Tab 'velmora-cli units Lens\ power '
run_case "letter case as the tool reads it" 'velmora-cli units lengt' Tab 'velmora-cli units Length '
run_case "a category option" 'velmora-cli calc --category lengt' Tab 'velmora-cli calc --category Length ' "1 km m "
run_case "a verb" 'velmora-cli conv' Tab 'velmora-cli convert ' "1 ft in "

# Candidates are listed as the tool writes them, not escaped for the shell.
clear_screen
tmux_ send-keys -t "$session" -l "velmora-cli convert --category Density 1 lb/ft"
tmux_ send-keys -t "$session" Tab; sleep 0.5; tmux_ send-keys -t "$session" Tab
if wait_screen -qF "lb/ft^3"; then
  screen | grep -qF 'lb/ft\^' && fail "candidates are shown escaped: $(screen | grep -F 'lb/ft\^' | head -2)"
else
  fail "no unit candidates listed"; screen | tail -5
fi

if [ "$failures" -eq 0 ]; then echo "completion: all cases passed"; else exit 1; fi
