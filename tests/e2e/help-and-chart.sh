#!/usr/bin/env bash
# Help popups on a right click, the chart's cursor, and the README's screenshots
# calculator.png, chart.png and design.png (see keep_screenshot in lib.sh).
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PATH-TO-ONDEL" >&2; exit 2; }
program=$1
source "$(dirname "$0")/lib.sh"
# A screen with room for the chart at its preferred size beside the calculator,
# as the README shows it.
start_xvfb 1920x1080x24

start_calculator "$program"
save_screenshot "$calc" calculator.png

# Right-clicks the read-out $2 Tab stops after the frequency input and expects a
# popup titled $1 that Enter dismisses.
check_help() {
  local title=$1 where x y popup
  # shellcheck disable=SC2046 # one key per word
  if ! where=$(locate_by_selection "$calc" alt+f $(tab_keys "$2")); then
    fail "could not find the read-out for \"$title\" on screen"
    return
  fi
  read -r x y <<<"$where"
  xdotool mousemove --window "$calc" "$x" "$y" click 3
  if ! popup=$(find_window "$title"); then
    fail "a right click at $x,$y mapped no window titled \"$title\""
    list_windows
    return
  fi
  pass "a right click on its read-out opens the help \"$title\""
  focus "$popup"
  xdotool key Return
  check "Enter dismisses the help \"$title\"" poll window_gone "$title"
  check "the program runs on after the help" kill -0 "$program_pid"
  check "the calculator is still mapped after the help" window_shown "$CALC_TITLE"
}
check_help "Resonant Frequency" "$TAB_RESONANT_FREQUENCY"
check_help "Inductive Q" "$TAB_INDUCTIVE_Q"

# The key $3 on the read-out $2 Tab stops after the frequency input opens the
# help $1 once: dismissed, it does not come back.
check_help_key() {
  local title=$1 popup
  focus "$calc"
  # shellcheck disable=SC2046 # one key per word
  xdotool key --delay 30 alt+f $(tab_keys "$2") "$3"
  if ! popup=$(find_window "$title"); then
    fail "$3 on its read-out mapped no window titled \"$title\""
    list_windows
    return
  fi
  pass "$3 on its read-out opens the help \"$title\""
  focus "$popup"
  xdotool key Return
  check "Enter dismisses the help \"$title\"" poll window_gone "$title"
  # A copy from the calculator is handled after anything the key could still
  # have set off, so a second help would be on the screen by the time it lands.
  read_field "$calc" 0 >/dev/null
  check "$3 opened the help \"$title\" only once" window_gone "$title"
}
check_help_key "Resonant Frequency" "$TAB_RESONANT_FREQUENCY" Menu
check_help_key "Inductive Q" "$TAB_INDUCTIVE_Q" shift+F10

focus "$calc"
xdotool key alt+h
if ! chart=$(find_window "$CHART_TITLE"); then
  fail "Alt+H mapped no chart window"
  list_windows
  finish
  exit
fi
# The graph fills the window's top rows; the captions are below it.
eval "$(xdotool getwindowgeometry --shell "$chart")"
xdotool mousemove --window "$chart" $((WIDTH / 2)) $((HEIGHT / 3)) click 1
focus "$chart"
xdotool key --delay 30 Right Right Right
first=$(copy_text "$chart" Tab)
if [[ $first =~ ^[0-9.]+\ k?Hz$ ]]; then
  pass "moving the cursor shows its frequency read-out ($first)"
else
  fail "after a click into the chart and Right, the cursor frequency read-out shows '$first'"
fi
focus "$chart"
xdotool key shift+Tab
save_screenshot "$chart" chart.png

next=$(copy_text "$chart" Right Tab)
if [ "$next" != "$first" ] && [[ $next =~ ^[0-9.]+\ k?Hz$ ]]; then
  pass "Right moves the cursor to another frequency ($first, then $next)"
else
  fail "after Right the cursor frequency is '$next', before it was '$first'"
fi

# The sweep's last point, 100 Hz·100^0.999, for 1 mH and 1 µF; each read goes
# on by Tab from where the one before it left the focus.
check_eq "End puts the cursor on the last frequency" "$(copy_text "$chart" shift+Tab End Tab)" \
  "9.95405 kHz"
check_eq "the inductive reactance there" "$(copy_text "$chart" Tab)" "62.5431 Ω"
check_eq "the capacitive reactance there" "$(copy_text "$chart" Tab)" "15.989 Ω"

# The Design window of the example, for the README's docs/design.png.
focus "$calc"
xdotool key alt+d
if design=$(find_window "$DESIGN_TITLE"); then
  pass "Alt+D opens the Design window"
  save_screenshot "$design" design.png
else
  fail "Alt+D opened no window titled '$DESIGN_TITLE'"
fi

quit_with_alt_q

finish
