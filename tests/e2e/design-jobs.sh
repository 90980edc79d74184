#!/usr/bin/env bash
# Two designs done from the keyboard alone, in the real windows: a 2.2 kHz
# crossover into 8 Ω from F and Z₀, and a 455 kHz IF tank with a 10 kHz bandwidth
# into 2 kΩ from F, R and the bandwidth; the parts found go into the calculator
# with Use, a standard pair is tried with Enter and Ctrl+Z takes it back.
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PATH-TO-ONDEL" >&2; exit 2; }
program=$1
source "$(dirname "$0")/lib.sh"
start_xvfb

start_calculator "$program"

# The Design window's row $2 of its values as Ctrl+Shift+C copies them: the
# name, the value shown and its unit, tab-separated.
design_row() {
  printf '%s' '(nothing copied)' | xclip -i -selection clipboard >/dev/null 2>&1
  focus "$1"
  xdotool key ctrl+shift+c
  poll eval '[ "$(xclip -o -selection clipboard 2>/dev/null)" != "(nothing copied)" ]'
  xclip -o -selection clipboard | grep "^$2	" | cut -f1-3
}

# Checks that the Design window's row $2 comes to read $3 (value and unit) once
# what was asked of the program is done.
await_row() {
  local window=$1 name=$2 want=$3 row
  poll eval '[ "$(design_row "$window" "$name")" = "$name	$want" ]'
  row=$(design_row "$window" "$name")
  check_eq "$4" "${row#*	}" "$want"
}

# The crossover: F in the calculator, then Z₀ in the Design window.
focus "$calc"
xdotool key alt+f ctrl+a && xdotool type 2.2k
xdotool key Return alt+d
if ! design=$(find_window "$DESIGN_TITLE"); then
  fail "Alt+D opened no window titled '$DESIGN_TITLE'"
  list_windows
  finish
fi
focus "$design"
check_eq "the parts come from the calculator at first" \
  "$(copy_text "$design" alt+o)" "The calculator"
xdotool key alt+o Down
check_eq "Down chooses to solve from F and Z₀" "$(copy_text "$design" alt+o)" "F and Z₀"
xdotool key alt+z ctrl+a && xdotool type 8
xdotool key Tab alt+u
await_row "$design" "Characteristic impedance" "8	Ω" "Use calculated a Z₀ of the 8 Ω asked for"
# L = 8 / (6.28318 · 2200) and C = 1 / (6.28318 · 2200 · 8), each in the unit
# that puts its number from 1 to below 1000, resonate at F.
check_eq "Use put L into the calculator in µH" "$(copy_text "$calc" alt+i Tab)" µH
check_eq "and C in µF" "$(copy_text "$calc" alt+a Tab)" µF
check_eq "and calculated: the crossover resonates at 2.2 kHz" \
  "$(read_field "$calc" $TAB_RESONANT_FREQUENCY)" "2.2 kHz"

# The IF tank: the coil's 0.1 Ω and 455 kHz in the calculator; the parallel
# tank, its load and the bandwidth in the Design window. A loaded Q of 45.5 into
# 2 kΩ needs a coil of less than 0.24 Ω: the best Q, at Z₀ = √(R · 2 kΩ), is
# √(2 kΩ / R) / 2.
focus "$calc"
xdotool key alt+r ctrl+a && xdotool type 100m
xdotool key alt+f ctrl+a && xdotool type 455k
xdotool key Return
focus "$design"
xdotool key alt+r Down
check_eq "Down chooses the parallel tank" "$(copy_text "$design" alt+r)" "Parallel tank"
xdotool key alt+a ctrl+a && xdotool type 2k
xdotool key Tab alt+o Down
check_eq "Down again solves from F, R and the bandwidth" "$(copy_text "$design" alt+o)" \
  "F, R and bandwidth"
xdotool key alt+b ctrl+a && xdotool type 10k
xdotool key Tab alt+u
await_row "$design" "Frequency of the impedance maximum" "455	kHz" \
  "Use calculated a tank whose |Z| peaks at the 455 kHz asked for"
check_eq "the tank loaded with 2 kΩ has the 10 kHz bandwidth asked for" \
  "$(design_row "$design" "Bandwidth of the tank" | cut -f2-)" "10	kHz"
save_screenshot "$design" design-tank.png

# The capacitance pair in parallel, after Use and the parts found: Enter puts it
# into the calculator; Ctrl+Z there takes it back.
before=$(copy_text "$calc" alt+a)
pair=$(copy_text "$design" alt+b Tab Tab Tab Tab Tab)
focus "$design"
xdotool key alt+b Tab Tab Tab Tab Tab Return
after=$(copy_text "$calc" alt+a)
if [ "$after" != "$before" ] && [[ $pair == "$after "* ]]; then
  pass "Enter on the pair ($pair) put it into the capacitance ($after)"
else
  fail "the pair $pair left the capacitance '$after' (before '$before')"
fi
focus "$calc"
xdotool key alt+a ctrl+z
check_eq "Ctrl+Z in the capacitance takes the pair back" "$(copy_text "$calc" alt+a)" "$before"

quit_with_alt_q

finish
