#!/usr/bin/env bash
# One AT-SPI client's checks of the program, on a private session bus under a
# private Xvfb: the client subscribes before the program starts, and each line
# it prints ("ok: ..." or "FAIL: ...") is a check of this script's.
set -uo pipefail
[ $# -eq 2 ] || { echo "usage: $0 PATH-TO-ONDEL CLIENT.py" >&2; exit 2; }
program=$1 client_script=$2
source "$(dirname "$0")/lib.sh"
"$PY" -c 'import pyatspi' 2>/dev/null || {
  echo "missing: python3-pyatspi (scripts/install-deps installs it)" >&2
  exit 2
}
start_xvfb

# The bus daemon and the accessibility bus it starts on demand end with it.
eval "$(dbus-launch --sh-syntax)"
client_pid=
trap '[ -z "$client_pid" ] || kill "$client_pid" 2>/dev/null; kill "$DBUS_SESSION_BUS_PID" 2>/dev/null; cleanup' EXIT
export DBUS_SESSION_BUS_ADDRESS
unset AT_SPI_BUS_ADDRESS

# The client subscribes to the events it checks before the program exists.
timeout 180 "$PY" "$E2E_DIR/$client_script" "$work/subscribed" >"$work/atspi.out" 2>&1 &
client_pid=$!
if ! poll test -e "$work/subscribed"; then
  fail "the accessibility client did not subscribe within ${WAIT}s"
  sed 's/^/  client: /' "$work/atspi.out" >&2
  exit 1
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_calculator "$program"
client=0
wait "$client_pid" || client=$?
client_pid=
while IFS= read -r line; do
  case $line in
    ok:*) pass "${line#ok: }" ;;
    *) fail "${line#FAIL: }" ;;
  esac
done <"$work/atspi.out"
check_eq "the accessibility client's exit status" "$client" 0

quit_with_alt_q
finish
