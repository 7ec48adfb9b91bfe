#!/usr/bin/env bash
# Every example of velmora-cli's help texts and of the README runs as shown: exit
# status 0 (1 where the example says it fails), and the output it names after "->".
# usage: examples.sh CLI README
set -u
cli=$1
readme=$2
bin=$(dirname "$cli")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export PATH="$bin:$PATH" XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config"
failures=0
count=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Example lines: "  velmora-cli ..." or "  printf ... | velmora-cli ..." in the help texts,
# "    build/bin/velmora-cli ..." in the README; a line ending in "\" goes on in the next.
examples() {
  { "$cli" --help
    for verb in $("$cli" --help | sed -n 's/^  velmora-cli \([a-z][a-z]*\) .*/\1/p' | sort -u); do
      "$cli" "$verb" --help
    done
    sed -n 's|^    build/bin/\(velmora-cli .*\)|  \1|p' "$readme"
  } | awk '/^  (printf .*\| )?velmora-cli [a-z-]/ || cont { line = line $0; cont = sub(/\\$/, "", line); if (!cont) { print line; line = "" } }'
}

while IFS= read -r line; do
  # Usage lines name placeholders in capitals or brackets: not examples.
  case "$line" in *"["*|*" VALUE"*|*" FROM"*|*" TERM"*|*" CATEGORY"*|*" FILE"*|*" VERB"*|*"URL"*|*"--version"*) continue ;; esac
  command=${line#  }
  wanted=""
  status_wanted=0
  if [[ $command == *" -> "* ]]; then
    wanted=${command#* -> }
    wanted=${wanted#"${wanted%%[! ]*}"}
    command=${command%% -> *}
  fi
  if [[ $command == *"(shows why it fails)"* ]]; then
    status_wanted=1
    command=${command%%(shows why it fails)*}
  fi
  # rates reach the network or a file of the ECB's: their own tests run them.
  [[ $command == *"velmora-cli rates "* ]] && continue
  count=$((count + 1))
  out=$(eval "$command" 2>"$tmp/err")
  status=$?
  [ "$status" -eq "$status_wanted" ] || fail "$command: exit $status, wanted $status_wanted: $(head -c 300 "$tmp/err")"
  if [ -n "$wanted" ]; then
    [ "$(printf '%s' "$out" | sed 's/^ *//')" = "$(printf '%s' "$wanted" | sed 's/ *$//')" ] ||
      fail "$command: printed \"$out\", the example says \"$wanted\""
  fi
done < <(examples)

[ "$count" -ge 15 ] || fail "only $count examples found"
if [ "$failures" -eq 0 ]; then echo "examples: all $count ran as shown"; else exit 1; fi
