# Sourced by the tests: a session bus of their own, which can start the programs whose
# service files are in $services, and is ended with the test. Needs $tmp.
services="$tmp/services"
mkdir -p "$services"
cat > "$tmp/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$tmp</listen>
  <servicedir>$services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
bus_pid=""
end_bus() { [ -z "$bus_pid" ] || kill "$bus_pid" 2>/dev/null || true; }
start_bus() {
  dbus-daemon --config-file="$tmp/bus.conf" --fork --print-address=3 --print-pid=4 3>"$tmp/bus.address" \
    4>"$tmp/bus.pid" 2>"$tmp/bus.log" || { cat "$tmp/bus.log"; fail "dbus-daemon"; }
  bus_pid=$(cat "$tmp/bus.pid")
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$tmp/bus.address")
  export DBUS_SESSION_BUS_ADDRESS
}

# NAME: whether a program holds the name on the bus.
has_owner() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner "$1" | grep -q true
}
# NAME yes|no: waits (up to half a minute) until the name is held, or is free.
wait_for_owner() {
  for _ in $(seq 300); do
    if has_owner "$1"; then [ "$2" = yes ] && return 0; else [ "$2" = no ] && return 0; fi
    sleep 0.1
  done
  fail "$1: still $([ "$2" = yes ] && echo free || echo held) after 30 s"
}
# EXPECTED ACTUAL WHAT
same() { [ "$1" = "$2" ] || fail "$3: expected $1, got $2"; }
