#!/usr/bin/env bash
# Every text, edit, action and value call through the accessibility bus (AT-SPI) with
# extreme arguments, each answered at once and changing nothing, on a private session bus
# under a private Xvfb.
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PATH-TO-ONDEL" >&2; exit 2; }
program=$1
source "$(dirname "$0")/lib.sh"
"$PY" -c 'import pyatspi' 2>/dev/null || {
  echo "missing: python3-pyatspi (scripts/install-deps installs it)" >&2
  exit 2
}
start_xvfb

# The bus daemon and the accessibility bus it starts on demand end with it.
eval "$(dbus-launch --sh-syntax)"
trap 'kill "$DBUS_SESSION_BUS_PID" 2>/dev/null; cleanup' EXIT
export DBUS_SESSION_BUS_ADDRESS
unset AT_SPI_BUS_ADDRESS

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_calculator "$program"
timeout 400 "$PY" "$E2E_DIR/atspi-extremes.py" >"$work/atspi.out" 2>&1
client=$?
while IFS= read -r line; do
  case $line in
    ok:*) pass "${line#ok: }" ;;
    *) fail "${line#FAIL: }" ;;
  esac
done <"$work/atspi.out"
check_eq "the accessibility client's exit status" "$client" 0

quit_with_alt_q
finish
