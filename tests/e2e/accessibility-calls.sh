#!/usr/bin/env bash
# Every call AT-SPI documents for the program's objects, with edge arguments, on
# every object of its three windows, their helps, the About box and the
# application's root, through raw D-Bus on a private session bus under a private
# Xvfb: each call answered within its
# bounds or refused within 5 s, and nothing written to stderr. A call that hangs
# or kills the program fails; the program is then started again and the calls go
# on from the next one, so that one run names every such call, up to six.
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PATH-TO-ONDEL" >&2; exit 2; }
program=$1
source "$(dirname "$0")/lib.sh"
if ! "$PY" -c 'from gi.repository import Gio' 2>/dev/null || [ ! -x /usr/libexec/at-spi-bus-launcher ] ||
  ! command -v dbus-launch >/dev/null; then
  echo "skipped: needs python3-gi, at-spi2-core and dbus-x11 (scripts/install-deps test)" >&2
  exit 77
fi
start_xvfb

# The bus daemon and the accessibility bus it starts on demand end with it.
eval "$(dbus-launch --sh-syntax)"
trap 'kill "$DBUS_SESSION_BUS_PID" 2>/dev/null; cleanup' EXIT
export DBUS_SESSION_BUS_ADDRESS
unset AT_SPI_BUS_ADDRESS
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

readonly MOST_LOSSES=6
next=0 losses=0
while :; do
  start_calculator "$program"
  timeout 900 "$PY" "$E2E_DIR/atspi-calls.py" "$work/program.err" "$next" >"$work/calls.out" 2>&1
  client=$?
  while IFS= read -r line; do
    case $line in
      ok:*) pass "${line#ok: }" ;;
      next:*) next=${line#next: } ;;
      *) fail "${line#FAIL: }" ;;
    esac
  done <"$work/calls.out"
  [ "$client" -eq 3 ] || break
  # The program hung or died on call $next: it is ended and started afresh.
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  program_pid=
  losses=$((losses + 1))
  if [ "$losses" -ge "$MOST_LOSSES" ]; then
    fail "the program was lost $losses times; the calls after call $next were not made"
    client=0
    break
  fi
done
check_eq "the accessibility client's exit status" "$client" 0
if [ "$losses" -eq 0 ]; then
  quit_with_alt_q
fi
finish
