#!/usr/bin/env bash
# Where the windows open on a screen, framed by a real window manager, at scale
# factors 1, 2 and 3, with the chart opened before the Design window and after
# it: the calculator at the top left of the work area, each window whole on
# the screen; the three clear of each other wherever the screen holds them at
# the sizes they took, the second clear of the others wherever it fits so; and
# no window over the calculator's inputs where a place of its size leaves them
# in view. A window the user has moved stays where the user put it, even part
# off the screen, when it is hidden and shown again and as the calculation it
# shows changes.
set -uo pipefail
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: $0 PATH-TO-ONDEL [WIDTHxHEIGHT]" >&2; exit 2; }
program=$1
screen=${2:-1366x768}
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
# The window manager is ready once it has claimed the screen and said where
# windows may go.
poll eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
  { echo "openbox did not start:" >&2; cat "$work/openbox.log" >&2; exit 2; }
poll eval 'xprop -root _NET_WORKAREA 2>/dev/null | grep -q "="' ||
  { echo "openbox set no work area" >&2; exit 2; }
read -r AREA_X AREA_Y AREA_W AREA_H < <(xprop -root _NET_WORKAREA |
  sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1 \2 \3 \4/p')
readonly AREA="$AREA_X,$AREA_Y,$AREA_W,$AREA_H"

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

# "x,y,w,h" of a frame, for arrangement.py.
commas() { tr ' ' ',' <<<"$1"; }

on_screen() {
  local x y w h
  read -r x y w h <<<"$1"
  [ "$x" -ge "$AREA_X" ] && [ "$y" -ge "$AREA_Y" ] && [ $((x + w)) -le $((AREA_X + AREA_W)) ] &&
    [ $((y + h)) -le $((AREA_Y + AREA_H)) ]
}

overlap() {
  local ax ay aw ah bx by bw bh
  read -r ax ay aw ah <<<"$1"
  read -r bx by bw bh <<<"$2"
  [ "$ax" -lt $((bx + bw)) ] && [ "$bx" -lt $((ax + aw)) ] && [ "$ay" -lt $((by + bh)) ] &&
    [ "$by" -lt $((ay + ah)) ]
}

at_top_left() {
  local x y
  read -r x y _ <<<"$1"
  [ "$x" -ge "$AREA_X" ] && [ "$x" -lt $((AREA_X + $2)) ] && [ "$y" -ge "$AREA_Y" ] &&
    [ "$y" -lt $((AREA_Y + $2)) ]
}

clear_of() {
  local other
  for other in "${@:2}"; do
    ! overlap "$1" "$other" || return 1
  done
}

# Waits for window $1's frame to stay put, as the window manager's and the
# program's placing ends, and sets `settled` to it.
settle() {
  local window=$1 previous=
  poll eval 'settled=$(frame_of "$window"); [ "$settled" = "$previous" ] || { previous=$settled; false; }'
}

# Prints "x y width height" on the screen of what the selection highlight
# takes of the calculator's input that keys $1... focus: its text.
input_box() {
  local box w h x y cx cy
  focus "$calc"
  xdotool key --delay 30 "$@" End
  grab_settled "$calc" "$work/unselected.png" || return 1
  xdotool key ctrl+a
  poll eval 'import -window "$calc" "$work/selected.png" 2>/dev/null &&
    ! compare -metric AE "$work/unselected.png" "$work/selected.png" null: 2>/dev/null' || return 1
  compare "$work/unselected.png" "$work/selected.png" -compose src \
    -highlight-color white -lowlight-color black "$work/changed.png" 2>/dev/null || true
  box=$(identify -format '%@' "$work/changed.png") || return 1
  IFS='x+' read -r w h x y <<<"$box"
  read -r cx cy _ <<<"$(inside_of "$calc")"
  echo "$((cx + x)) $((cy + y)) $w $h"
}

# Opens a window with its key in the calculator; sets `opened` to its id.
open_window() {
  local key=$1 title=$2
  focus "$calc"
  xdotool key "$key"
  if opened=$(find_window "$title"); then
    settle "$opened"
  else
    fail "$key mapped no window \"$title\""
    list_windows
    return 1
  fi
}

# Where a place of window $1's frame $2 on the work area covers none of the
# rectangles $4..., checks that the window covers none of them (what they are
# is $3); false when no place of its size does.
leaves_in_view() {
  local name=$1 frame=$2 what=$3 covers=no rect
  shift 3
  "$PY" "$E2E_DIR/arrangement.py" avoidable "$AREA" "$(cut -d' ' -f3-4 <<<"$frame" | tr ' ' ,)" \
    "$@" || return 1
  for rect in "$@"; do
    overlap "$frame" "$(tr , ' ' <<<"$rect")" && covers=yes
  done
  check_eq "the $name leaves the $what in view" "$covers" no
}

# One run of the program at scale $1, opening the windows in the order $2 $3
# (chart or design).
arrange() {
  local scale=$1 keys=() titles=() names=() frames=() inputs=() i
  for name in "$2" "$3"; do
    names+=("$name")
    if [ "$name" = chart ]; then
      keys+=(alt+h) titles+=("$CHART_TITLE")
    else
      keys+=(alt+d) titles+=("$DESIGN_TITLE")
    fi
  done
  echo "scale $scale, the $2 then the $3:"
  QT_SCALE_FACTOR=$scale start_calculator "$program"
  settle "$calc"
  local calc_frame=$settled
  check "the calculator lies whole on the screen ($calc_frame)" on_screen "$calc_frame"
  # The program counts a frame in whole units, each side rounded up, so the
  # frame drawn starts less than a unit inside the one it places.
  check "the calculator's frame starts at the work area's top left ($calc_frame)" \
    at_top_left "$calc_frame" "$scale"

  # Where the inputs are, before anything can cover them.
  for keys_of_input in alt+r alt+i alt+a alt+f; do
    if box=$(input_box "$keys_of_input"); then
      inputs+=("$(commas "$box")")
    else
      fail "could not find the input $keys_of_input focuses on the screen"
    fi
  done

  local ids=()
  for i in 0 1; do
    open_window "${keys[$i]}" "${titles[$i]}" || { quit_with_alt_q; return; }
    ids+=("$opened")
    frames+=("$settled")
    check "the ${names[$i]} lies whole on the screen ($settled)" on_screen "$settled"
  done
  frames[0]=$(frame_of "${ids[0]}")

  local smallest_fit=no
  if "$PY" "$E2E_DIR/arrangement.py" clear "$AREA" "$(commas "$calc_frame")" -- \
    "$(cut -d' ' -f3-4 <<<"${frames[0]}" | tr ' ' ,)" \
    "$(cut -d' ' -f3-4 <<<"${frames[1]}" | tr ' ' ,)"; then
    smallest_fit=yes
    check "the ${names[0]} covers none of the calculator" clear_of "${frames[0]}" "$calc_frame"
    check "the ${names[1]} covers none of the calculator" clear_of "${frames[1]}" "$calc_frame"
    check "the ${names[1]} and the ${names[0]} cover none of each other" \
      clear_of "${frames[1]}" "${frames[0]}"
  fi
  if [ "$smallest_fit" = no ] && "$PY" "$E2E_DIR/arrangement.py" clear "$AREA" \
    "$(commas "$calc_frame")" "$(commas "${frames[0]}")" -- \
    "$(cut -d' ' -f3-4 <<<"${frames[1]}" | tr ' ' ,)"; then
    check "the ${names[1]} covers neither of the windows shown before it" \
      clear_of "${frames[1]}" "$calc_frame" "${frames[0]}"
  fi
  if [ ${#inputs[@]} -eq 4 ]; then
    # Each input's text whole where a place allows, else the middle of each.
    local middles=() input x y w h
    for input in "${inputs[@]}"; do
      IFS=, read -r x y w h <<<"$input"
      middles+=("$((x + w / 2)),$((y + h / 2)),1,1")
    done
    for i in 0 1; do
      leaves_in_view "${names[$i]}" "${frames[$i]}" "text of every input" "${inputs[@]}" ||
        leaves_in_view "${names[$i]}" "${frames[$i]}" "middle of every input's text" \
          "${middles[@]}"
    done
  fi
  if [ -n "${ONDEL_PLACEMENT_SHOTS:-}" ]; then
    mkdir -p "$ONDEL_PLACEMENT_SHOTS"
    import -window root "$ONDEL_PLACEMENT_SHOTS/$screen-scale$scale-$2-first.png"
  fi
  if [ "$scale" = 1 ] && [ "$2" = chart ]; then
    moved_stays "${ids[0]}"
  fi
  quit_with_alt_q
}

# The user moves the chart ($1) part off the screen's right edge; it stays
# there when it follows a calculation and when it is hidden and shown again.
moved_stays() {
  local chart=$1 moved y before
  before=$(frame_of "$chart")
  read -r _ y _ <<<"$(inside_of "$chart")"
  "$PY" "$E2E_DIR/move-window.py" "$chart" $((AREA_X + AREA_W - 200)) $((y + 40))
  poll eval '[ "$(frame_of "$chart")" != "$before" ]'
  settle "$chart"
  moved=$settled
  # The program must not take it back onto the screen.
  if ! on_screen "$moved"; then
    pass "the chart, moved by the user, reaches past the screen's right edge ($moved)"
  else
    fail "the chart, moved by the user past the screen's right edge, is back on it ($moved)"
  fi
  focus "$calc"
  xdotool key alt+c
  settle "$chart"
  check_eq "a calculation leaves the moved chart where it is" "$settled" "$moved"
  focus "$chart"
  xdotool key Escape
  poll window_gone "$CHART_TITLE" || fail "Escape did not hide the chart"
  focus "$calc"
  xdotool key alt+h
  # Hidden, the chart lost its window on the X server; shown, it has a new one.
  if chart=$(find_window "$CHART_TITLE"); then
    settle "$chart"
    check_eq "shown again, the moved chart is where the user left it" "$settled" "$moved"
  else
    fail "Alt+H did not show the chart again"
  fi
}

for scale in 1 2 3; do
  arrange "$scale" chart design
  arrange "$scale" design chart
done
finish
