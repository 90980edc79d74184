#!/usr/bin/env bash
# Started with no session bus and no runtime directory named, as from a bare terminal or a
# cron job, the program starts no bus or daemon and writes nothing: its home, its temporary
# folder and the fallback runtime directory stay empty, and no process outlives it, with the
# accessibility bridge asked for and the chart, the copy of every value and a quit done.
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PATH-TO-ONDEL" >&2; exit 2; }
program=$1
source "$(dirname "$0")/lib.sh"
start_xvfb

mkdir "$work/home" "$work/tmp"
start_program env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR -u AT_SPI_BUS_ADDRESS \
  -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME \
  HOME="$work/home" TMPDIR="$work/tmp" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$PY" "$E2E_DIR/orphans.py" "$work/orphans" "$program"
if calc=$(find_window "$CALC_TITLE"); then
  pass "the calculator window maps"
else
  fail "the calculator window did not map within ${WAIT}s"
  program_stderr >&2
  exit 1
fi
focus "$calc"
xdotool key alt+h
check "the chart window maps" poll window_shown "$CHART_TITLE"
focus "$calc"
xdotool key ctrl+shift+c
check "every value is copied" poll eval 'xclip -o -selection clipboard 2>/dev/null | grep -q "^Inductive Q"'
quit_with_alt_q

check_eq "processes left behind" "$(cat "$work/orphans" 2>/dev/null || echo '(no report)')" ""
check_eq "files written under the home folder" "$(cd "$work/home" && find . -mindepth 1)" ""
check_eq "files written under the temporary folder" "$(cd "$work/tmp" && find . -mindepth 1)" ""
finish
