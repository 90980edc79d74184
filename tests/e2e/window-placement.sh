#!/usr/bin/env bash
# Where the windows open on a screen at a scale factor, framed by a real window
# manager: each lies whole on the screen. On 1366 x 768 at scale 2, the chart,
# which has no room beside the calculator, also leaves the calculator's
# resistance input in view; at scale 3 its smallest size covers it.
set -uo pipefail
[ $# -eq 1 ] || [ $# -eq 3 ] || { echo "usage: $0 PATH-TO-ONDEL [WIDTHxHEIGHT SCALE]" >&2; exit 2; }
program=$1
screen=${2:-1366x768} scale=${3:-2}
source "$(dirname "$0")/lib.sh"
command -v openbox >/dev/null || {
  echo "missing: openbox (scripts/install-deps installs it)" >&2
  exit 2
}
readonly SCREEN_W=${screen%x*} SCREEN_H=${screen#*x}
start_xvfb "${SCREEN_W}x${SCREEN_H}x24"
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
trap 'kill "$wm_pid" 2>/dev/null; wait "$wm_pid" 2>/dev/null; cleanup' EXIT
# The window manager is ready once it has claimed the screen.
poll eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
  { echo "openbox did not start:" >&2; cat "$work/openbox.log" >&2; exit 2; }

# Prints "x y width height" of window $1 itself, its top-left corner on the
# screen. xwininfo gives the window's own corner where xdotool gives its
# frame's, and the extents subtracted from that would hide a frame pushed above
# the screen.
inside_of() {
  xwininfo -id "$1" | sed -n 's/.*Absolute upper-left [XY]: *\(-\?[0-9]*\).*/\1/p
    s/.*Width: *\([0-9]*\).*/\1/p; s/.*Height: *\([0-9]*\).*/\1/p' | paste -sd' '
}

# Prints "x y width height" of window $1's frame: the window and the frame the
# window manager put around it.
frame_of() {
  local left right top bottom x y w h
  read -r x y w h <<<"$(inside_of "$1")"
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS |
    sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\)/\1 \2 \3 \4/p')
  echo "$((x - ${left:-0})) $((y - ${top:-0})) $((w + ${left:-0} + ${right:-0}))" \
    "$((h + ${top:-0} + ${bottom:-0}))"
}

on_screen() {
  local x y w h
  read -r x y w h <<<"$(frame_of "$1")"
  echo "  $2 frame at $x,$y ${w}x$h"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le $SCREEN_W ] && [ $((y + h)) -le $SCREEN_H ]
}

# Waits for window $1's frame to stay put, as the window manager's and the
# program's placing ends.
settled_frame() {
  settling=$1 previous=
  poll eval 'now=$(frame_of "$settling"); [ "$now" = "$previous" ] || { previous=$now; false; }'
}

QT_SCALE_FACTOR=$scale start_calculator "$program"
settled_frame "$calc"
check "the calculator lies whole on the screen" on_screen "$calc" calculator

# Where the resistance input is, before anything can cover it.
if where=$(locate_by_selection "$calc" alt+r); then
  read -r rx ry <<<"$where"
  read -r cx cy _ <<<"$(inside_of "$calc")"
  rx=$((cx + rx)) ry=$((cy + ry))
  pass "the resistance input is at $rx,$ry"
else
  fail "could not find the resistance input on screen"
fi

focus "$calc"
xdotool key alt+h
if chart=$(find_window "$CHART_TITLE"); then
  settled_frame "$chart"
  check "the chart lies whole on the screen" on_screen "$chart" chart
  if [ -n "${rx:-}" ] && [ "$scale" = 2 ]; then
    read -r cx cy cw ch <<<"$(frame_of "$chart")"
    check "the chart leaves the resistance input in view" \
      test "$rx" -lt "$cx" -o "$rx" -ge $((cx + cw)) -o "$ry" -lt "$cy" -o "$ry" -ge $((cy + ch))
  fi
else
  fail "Alt+H mapped no chart window"
  list_windows
fi
if [ -n "${ONDEL_PLACEMENT_SHOT:-}" ]; then
  import -window root "$ONDEL_PLACEMENT_SHOT"
fi

quit_with_alt_q
finish
