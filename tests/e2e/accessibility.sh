#!/usr/bin/env bash
# The calculator through an AT-SPI client: names, roles, results read with
# their units, and multipliers and commands worked through their actions.
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PATH-TO-ONDEL" >&2; exit 2; }
program=$1
source "$(dirname "$0")/lib.sh"

if ! "$PY" -c 'import pyatspi' 2>/dev/null || [ ! -x /usr/libexec/at-spi-bus-launcher ] ||
  ! command -v dbus-run-session >/dev/null; then
  echo "skipped: needs python3-pyatspi, at-spi2-core and dbus (scripts/install-deps test)" >&2
  exit 77
fi
start_xvfb
dbus-run-session -- "$PY" "$E2E_DIR/accessibility.py" "$program"
