#!/usr/bin/env bash
# Qt Charts comes with the chart module, which the program loads once it is
# idle after its first paint (chart_module_tests holds that it is not loaded
# before), so that the first chart does not wait for it; a program without its
# module says so in one line when the chart is asked for, and goes on
# calculating.
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PATH-TO-ONDEL" >&2; exit 2; }
program=$1
source "$(dirname "$0")/lib.sh"
start_xvfb

# Whether the running program has a file whose path matches $1 mapped.
mapped() {
  grep -q -- "$1" "/proc/$program_pid/maps"
}
chart_maps() {
  find_window "$CHART_TITLE" >/dev/null
}

start_calculator "$program"
check_eq "at start, the calculator shows its results" \
  "$(read_field "$calc" $TAB_RESONANT_FREQUENCY)" "5.03293 kHz"
check "idle after its first paint, the program loads the chart module" \
  poll mapped '/ondel/chart\.so$'
check "and Qt Charts with it" mapped 'libQt6Charts\.so'
check "without showing the chart" eval '! window_shown "$CHART_TITLE"'
focus "$calc"
xdotool key alt+h
check "Alt+H maps the chart window" chart_maps
# Where the module lies, from the folder above the program's.
module=$(grep -o '/[^ ]*/ondel/chart\.so$' "/proc/$program_pid/maps" | head -n1)
module=${module#"$(dirname "$(dirname "$(readlink -f "$program")")")/"}
quit_with_alt_q

# Copies the program into $1/bin with its layout beside it.
copy_program() {
  local layout
  mkdir -p "$1/bin"
  cp "$program" "$1/bin/ondel"
  for layout in "$(dirname "$program")/Ondel.uir" "$(dirname "$program")/../share/ondel/Ondel.uir"; do
    if [ -f "$layout" ]; then
      cp "$layout" "$1/bin/Ondel.uir"
      return
    fi
  done
}

# The program and its layout alone: no module where it looks, in ../lib.
copy_program "$work/alone"
start_calculator "$work/alone/bin/ondel"
check_quiet
focus "$calc"
xdotool key alt+h
check "without its module, Alt+H still maps the chart window" \
  chart_maps
check "and the program says why it shows no chart" poll test -s "$work/program.err"
focus "$calc"
xdotool key alt+h
focus "$calc"
xdotool key alt+r ctrl+a && xdotool type 2 && xdotool key Return
check_eq "the calculator goes on calculating (2 Ω)" "$(read_field "$calc" $TAB_INDUCTIVE_Q)" 3.14159
check_eq "after two chart requests, the lines on stderr" "$(wc -l <"$work/program.err")" 1
check "naming the missing module" \
  grep -qxF "ondel: cannot show the chart: $work/alone/$module: not found" "$work/program.err"
program_stderr
focus "$calc"
xdotool key alt+q
await_exit
check_eq "Alt+Q ends the program with status" "$status" 0

# A module that cannot be loaded, as when the library it needs is missing.
copy_program "$work/broken"
mkdir -p "$(dirname "$work/broken/$module")"
echo "not a library" >"$work/broken/$module"
start_calculator "$work/broken/bin/ondel"
focus "$calc"
xdotool key alt+h
check "with a module that cannot be loaded, Alt+H still maps the chart window" \
  chart_maps
check "and the program says why it shows no chart" poll test -s "$work/program.err"
check_eq "in one line" "$(wc -l <"$work/program.err")" 1
check "naming the module that cannot be loaded" \
  grep -qF "ondel: cannot show the chart: Cannot load library $work/broken/$module: " \
  "$work/program.err"
program_stderr
focus "$calc"
xdotool key alt+q
await_exit
check_eq "Alt+Q ends the program with status" "$status" 0

finish
