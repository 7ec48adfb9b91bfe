# Sourced by bench/startup.sh and scripts/startup-functions.sh: a user's data folder with a
# history of 10,000 entries, 20 recent conversions and 20 favourites, and settings that restore
# the last session in the normal layout.
#   write_history_data DATA-FOLDER SETTINGS-FOLDER
write_history_data() {
  local data=$1 settings=$2
  mkdir -p "$data/velmora" "$settings/Velmora"
  lines() {  # $1: the list's name, $2: how many entries
    echo "velmora $1 1"
    awk -v n="$2" -v fav="$([ "$1" = favourites ] && echo 1 || echo 0)" 'BEGIN {
      for (i = 0; i < n; ++i) {
        v = fav ? "" : i % 997 + 1
        r = fav ? "" : " " v * 0.3048
        t = fav ? "" : sprintf("2026-12-%02d %02d:%02d:%02d", i % 28 + 1, i % 24, i % 60, i % 60)
        printf "%s\tLength\t%s\tft\tm\t\t\t\t%s\t\n", t, v, r
      }
    }'
  }
  lines history 10000 >"$data/velmora/history.tsv"
  lines recent 20 >"$data/velmora/recent.tsv"
  lines favourites 20 >"$data/velmora/favourites.tsv"
  printf '[session]\ncategory=Length\nfrom=ft\nlayout=normal\nmode=converter\nto=m\nvalue=12\n' \
    >"$settings/Velmora/velmora.conf"
}
