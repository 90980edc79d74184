#!/usr/bin/env bash
# The version without a display; start, results, recalculation on Enter, the chart, and both
# ways of quitting, against a given binary: the build's, or an installed one such as /usr/bin/ondel.
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PATH-TO-ONDEL" >&2; exit 2; }
program=$1
source "$(dirname "$0")/lib.sh"

status=0
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout "$WAIT" "$program" --version 2>&1) ||
  status=$?
check_eq "--version without a display, the exit status" "$status" 0
if [[ $version =~ ^ondel\ [0-9]+\.[0-9]+\.[0-9]+$ ]]; then
  pass "--version prints \"$version\""
else
  fail "--version prints \"$version\", not \"ondel\" and a version"
fi

start_xvfb

start_calculator "$program"
check "the chart window is not shown at start" window_gone "$CHART_TITLE"

# Every result, copied with its unit, for the initial inputs 1 Ω, 1 mH, 1 µF, 1 kHz.
expected=("5.03293 kHz" "6.28318 Ω" "159.155 Ω" "25.3303 mH" "25.3303 µF" 6.28318)
names=("resonant frequency" "inductive reactance" "capacitive reactance"
  "inductance for resonance" "capacitance for resonance" "inductive Q")
for i in "${!expected[@]}"; do
  check_eq "at start, ${names[i]}" "$(read_field "$calc" $((TAB_RESONANT_FREQUENCY + i)))" \
    "${expected[i]}"
done

focus "$calc"
xdotool key alt+r ctrl+a && xdotool type 2 && xdotool key Return
check_eq "Enter in the resistance input (2 Ω) recalculates the inductive Q" \
  "$(read_field "$calc" $TAB_INDUCTIVE_Q)" 3.14159

# Leaving an edited input without Enter changes nothing shown.
focus "$calc"
xdotool key alt+r ctrl+a && xdotool type 4
check_eq "without Enter, the inductive Q keeps its value" \
  "$(read_field "$calc" $TAB_INDUCTIVE_Q)" 3.14159

# Enter takes every input as it now stands: 4 Ω from before, and 8 mH.
focus "$calc"
xdotool key alt+i ctrl+a && xdotool type 8 && xdotool key Return
check_eq "Enter in the inductance input (8 mH) recalculates the resonant frequency" \
  "$(read_field "$calc" $TAB_RESONANT_FREQUENCY)" "1.77941 kHz"
check_eq "and the inductive Q, with the resistance left un-entered (4 Ω)" \
  "$(read_field "$calc" $TAB_INDUCTIVE_Q)" 12.5664

focus "$calc"
xdotool key alt+h
check "Alt+H maps the chart window within ${WAIT}s" find_window "$CHART_TITLE" >/dev/null
check "the calculator stays mapped beside the chart" window_shown "$CALC_TITLE"

check "WM_DELETE_WINDOW can be sent to the calculator" close_window "$calc"
await_exit
check_eq "closing the calculator window ends the program with status" "$status" 0
check_quiet
check "the chart window goes with the program" poll window_gone "$CHART_TITLE"

start_calculator "$program"
quit_with_alt_q

finish
