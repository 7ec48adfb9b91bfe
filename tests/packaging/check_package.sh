#!/usr/bin/env bash
# Builds the Debian package from a built tree and checks it as a distribution
# would: its contents and fields, the programs run from an extracted copy, and
# desktop-file-validate, appstreamcli, lintian and man on what it ships.
# Usage: check_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
app_id=org.velmora.Velmora
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The package, as "cmake --build build --target package" makes it.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" > "$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; fail "cpack"; }
deb="$tmp/out/velmora_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { ls "$tmp/out"; fail "no $(basename "$deb")"; }

# Contents.
dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' > "$tmp/contents"
search_bus=$app_id.SearchProvider
want=(/usr/bin/velmora /usr/bin/velmora-cli /usr/bin/velmora-search
      /usr/share/velmora/units.txt /usr/share/velmora/Currency.txt /usr/share/velmora/help.txt
      /usr/share/velmora/validunits.txt
      /usr/share/applications/$app_id.desktop /usr/share/metainfo/$app_id.metainfo.xml
      /usr/share/icons/hicolor/scalable/apps/$app_id.svg
      /usr/share/man/man1/velmora.1.gz /usr/share/man/man1/velmora-cli.1.gz
      /usr/share/man/man1/velmora-search.1.gz
      /usr/share/gnome-shell/search-providers/$app_id.search-provider.ini
      /usr/share/krunner/dbusplugins/$search_bus.desktop
      /usr/share/dbus-1/services/$search_bus.service
      /usr/share/bash-completion/completions/velmora-cli
      /usr/share/doc/velmora/copyright /usr/share/doc/velmora/changelog.gz
      /usr/share/lintian/overrides/velmora)
for size in 16 22 24 32 48 64 128 256; do
  want+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for path in "${want[@]}"; do
  grep -qxF "$path" "$tmp/contents" || fail "not in the package: $path"
done
echo "package holds $(grep -vc '/$' "$tmp/contents") files, $(du -k "$deb" | cut -f1) KiB: $(basename "$deb")"

# Fields: the version from the project, dependencies found by dpkg-shlibdeps.
[ "$(dpkg-deb -f "$deb" Package)" = velmora ] || fail "Package field"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version field: $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libc6 libstdc++6 libqt6widgets6 libqt6dbus6; do
  [[ $depends == *"$lib "* || $depends == *"$lib" || $depends == *"$lib,"* ]] || fail "Depends lacks $lib"
done
# A program whose relocations are packed runs only on a loader that reads them (glibc 2.36):
# the programs ask for that loader by a version that names no symbol, which dpkg-shlibdeps
# does not count.
mkdir -p "$tmp/unpacked"
dpkg-deb -x "$deb" "$tmp/unpacked"
for program in "$tmp"/unpacked/usr/bin/*; do
  if readelf -V "$program" | grep -q GLIBC_ABI_DT_RELR; then
    [[ $depends == *"libc6 (>= 2.36)"* ]] || fail "$(basename "$program") needs glibc 2.36, Depends: $depends"
  fi
done
# The one window per user speaks over a socket of its own, without Qt Network.
[[ $depends != *libqt6network6* ]] || fail "Depends names libqt6network6"
# The rates download opens libcurl at run time, out of dpkg-shlibdeps' sight.
[ "$(dpkg-deb -f "$deb" Recommends)" = libcurl4 ] || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"

# The extracted programs, run from an unrelated folder, read the extracted data.
# Under pipefail a grep -q that stops reading early can kill the writer with
# SIGPIPE and fail the pipeline; these greps read their input to the end.
root="$tmp/root"
dpkg-deb -x "$deb" "$root"
mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere"
cli="$root/usr/bin/velmora-cli"
[ "$("$cli" --version)" = "velmora-cli $version" ] || fail "--version: $("$cli" --version)"
[ "$("$cli" convert 1000 kg/m^3 lb/ft^3)" = " 62.4279605761446" ] || fail "convert"
[ "$("$cli" calc --category length 1 km m)" = " 1000.000" ] || fail "calc from the extracted data"
"$cli" units Length | grep -x ft >/dev/null || fail "units Length"
"$cli" categories | grep -x "Number formats" >/dev/null || fail "categories"
[ "$(file -b "$root/usr/share/icons/hicolor/48x48/apps/$app_id.png" | grep -o '48 x 48')" = "48 x 48" ] ||
  fail "48x48 icon: $(file -b "$root/usr/share/icons/hicolor/48x48/apps/$app_id.png")"

# Completion: verbs, options, categories and units come from the program.
complete_words() {
  bash -c '
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    _velmora_cli
    printf "%s\n" "${COMPREPLY[@]}"' completion "$root/usr/share/bash-completion/completions/velmora-cli" \
    "$cli" "$@"
}
complete_words "un" | grep -x units >/dev/null || fail "completion of verbs"
complete_words calc "--js" | grep -x -- --json >/dev/null || fail "completion of options"
complete_words units "Flow" | grep -xF 'Flowrate\ \(Mass\ or\ Volume\)' >/dev/null || fail "completion of categories"
complete_words convert --category Length 1 "f" | grep -x ft >/dev/null || fail "completion of units"
complete_words rates "" | grep -x update >/dev/null || fail "completion of a verb's own words"

# Checked like a distribution checks a package.
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" > "$tmp/appstream.log" 2>&1 ||
  { cat "$tmp/appstream.log"; fail "appstreamcli validate"; }
for page in velmora velmora-cli velmora-search; do
  warnings=$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >"$tmp/$page.txt")
  [ -z "$warnings" ] || { echo "$warnings"; fail "man warnings in $page(1)"; }
  width=$(LC_ALL=C.UTF-8 wc -L < "$tmp/$page.txt")
  [ "$width" -le 79 ] || fail "$page(1) is $width columns wide"
done
# The desktop's search files: each names the same bus name and object, and the service
# file starts the packaged program.
key() {  # FILE GROUP KEY: the key's value in that group, exactly one line of it
  awk -v group="[$2]" -v key="$3" '
    /^\[/ { in_group = ($0 == group); next }
    in_group && index($0, key "=") == 1 { print substr($0, length(key) + 2); n++ }
    END { exit n == 1 ? 0 : 1 }' "$1" || fail "$(basename "$1"): no single $3 in [$2]"
}
ini="$root/usr/share/gnome-shell/search-providers/$app_id.search-provider.ini"
service="$root/usr/share/dbus-1/services/$search_bus.service"
runner="$root/usr/share/krunner/dbusplugins/$search_bus.desktop"
provider_path=$(key "$ini" "Shell Search Provider" ObjectPath)
[ "$(key "$ini" "Shell Search Provider" DesktopId)" = "$app_id.desktop" ] || fail "provider DesktopId"
[ -f "$root/usr/share/applications/$(key "$ini" "Shell Search Provider" DesktopId)" ] || fail "provider's desktop file"
[ "$(key "$ini" "Shell Search Provider" BusName)" = "$search_bus" ] || fail "provider BusName"
[ "$(key "$ini" "Shell Search Provider" Version)" = 2 ] || fail "provider Version"
[[ $provider_path == /* ]] || fail "provider ObjectPath: $provider_path"
[ "$(key "$service" "D-BUS Service" Name)" = "$search_bus" ] || fail "service Name"
[ "$(key "$service" "D-BUS Service" Exec)" = /usr/bin/velmora-search ] ||
  fail "service Exec: $(key "$service" "D-BUS Service" Exec)"
desktop-file-validate "$runner"
[ "$(key "$runner" "Desktop Entry" Type)" = Service ] || fail "runner Type"
[ "$(key "$runner" "Desktop Entry" X-Plasma-API)" = DBus ] || fail "runner X-Plasma-API"
[ "$(key "$runner" "Desktop Entry" X-Plasma-DBusRunner-Service)" = "$search_bus" ] || fail "runner service"
[ "$(key "$runner" "Desktop Entry" X-Plasma-DBusRunner-Path)" = "$provider_path" ] || fail "runner path"
[ "$(key "$runner" "Desktop Entry" X-KDE-PluginInfo-Version)" = "$version" ] || fail "runner version"
for k in Name Comment Icon X-KDE-PluginInfo-Name X-KDE-PluginInfo-License X-KDE-PluginInfo-EnabledByDefault; do
  key "$runner" "Desktop Entry" "$k" > /dev/null
done
[ "$("$root/usr/bin/velmora-search" --version)" = "velmora-search $version" ] || fail "velmora-search --version"

# Every tag, down to the pedantic ones, fails the check unless the package overrides
# it (packaging/lintian-overrides says why for each).
lintian --pedantic --display-info --display-experimental \
  --fail-on error,warning,info,pedantic,experimental --tag-display-limit 0 "$deb" > "$tmp/lintian.log" 2>&1 ||
  { cat "$tmp/lintian.log"; fail "lintian"; }
echo "lintian:"
sed 's/^/  /' "$tmp/lintian.log"

# Without its data the extracted program names where it looked.
rm -r "$root/usr/share/velmora"
status=0
"$cli" categories 2> "$tmp/err" > /dev/null || status=$?
[ "$status" -eq 2 ] || fail "categories without data exited $status"
grep -qF "$root/usr/share/velmora" "$tmp/err" || fail "the missing data folder is not named: $(cat "$tmp/err")"
echo "package checks passed"
