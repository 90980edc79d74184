#!/usr/bin/env bash
# Values typed as engineers write them: a resistor code, a prefix and a prefix
# with its unit, through real keystrokes; the prefixes choose the multipliers,
# and text the inputs refuse is kept and calculates nothing.
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PATH-TO-ONDEL" >&2; exit 2; }
program=$1
source "$(dirname "$0")/lib.sh"
start_xvfb

start_calculator "$program"

# 4k7 in R, 100n in C and 2.2 mH in L, each moved on from by the next label's
# mnemonic; Enter in the last calculates.
focus "$calc"
xdotool key alt+r ctrl+a && xdotool type 4k7
xdotool key alt+a ctrl+a && xdotool type 100n
xdotool key alt+i ctrl+a && xdotool type '2.2 mH'
xdotool key Return

# The inputs show the numbers alone; their prefixes went to the multipliers.
check_eq "the resistance input shows the number of 4k7" "$(copy_text "$calc" alt+r)" 4.7
check_eq "the capacitance input shows the number of 100n" "$(copy_text "$calc" alt+a)" 100
check_eq "the inductance input shows the number of 2.2 mH" "$(copy_text "$calc" alt+i)" 2.2

# Tab from each input reaches its multiplier list, whose Ctrl+C copies its label.
check_eq "4k7 chose kΩ" "$(copy_text "$calc" alt+r Tab)" kΩ
check_eq "100n chose nF" "$(copy_text "$calc" alt+a Tab)" nF
check_eq "2.2 mH chose mH" "$(copy_text "$calc" alt+i Tab)" mH

# 4.7 kΩ, 2.2 mH, 100 nF at 1 kHz; were any multiplier other than kΩ, nF and
# mH, or a number multiplied by its prefix as well, these would differ.
expected=("10.7302 kHz" "13.823 Ω" "1.59155 kΩ")
names=("resonant frequency" "inductive reactance" "capacitive reactance")
for i in "${!expected[@]}"; do
  check_eq "4k7, 100n, 2.2 mH: ${names[i]}" \
    "$(read_field "$calc" $((TAB_RESONANT_FREQUENCY + i)))" "${expected[i]}"
done
check_eq "4k7, 100n, 2.2 mH: inductive Q" "$(read_field "$calc" $TAB_INDUCTIVE_Q)" 0.00294106

# Inductance offers no pico: Enter keeps the text and calculates nothing.
focus "$calc"
xdotool key alt+i ctrl+a && xdotool type 1p
xdotool key Return
check_eq "a refused 1p stays in the inductance input" "$(copy_text "$calc" alt+i)" 1p
check_eq "and the resonant frequency is not recalculated" \
  "$(read_field "$calc" $TAB_RESONANT_FREQUENCY)" "10.7302 kHz"

# The resistance input keeps its help on the keyboard's menu keys.
for keys in shift+F10 Menu; do
  focus "$calc"
  xdotool key alt+r "$keys"
  if popup=$(find_window "Resistance in Series with Inductor"); then
    pass "$keys on the resistance input opens its help"
    focus "$popup"
    xdotool key Return
    check "Enter dismisses the resistance help" poll window_gone "Resistance in Series with Inductor"
  else
    fail "$keys on the resistance input opened no help"
    list_windows
  fi
done

focus "$calc"
xdotool key ctrl+q
await_exit
check_eq "Ctrl+Q ends the program with status" "$status" 0
check_quiet

finish
