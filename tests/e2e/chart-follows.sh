#!/usr/bin/env bash
# The chart follows the calculation: with the chart window open, a new
# capacitance and Enter in the calculator redraw the chart with the new sweep,
# while the calculator keeps the focus. The chart's copied table is compared,
# value for value, with the sweep worked out again here.
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PATH-TO-ONDEL" >&2; exit 2; }
program=$1
source "$(dirname "$0")/lib.sh"
start_xvfb

start_calculator "$program"
focus "$calc"
xdotool key alt+h
if ! chart=$(find_window "$CHART_TITLE"); then
  fail "Alt+H mapped no chart window"
  list_windows
  finish
  exit
fi

focus "$calc"
xdotool key alt+a ctrl+a && xdotool type 100n
focused_before=$(xdotool getwindowfocus)
xdotool key Return
check_eq "Enter calculates: the resonant frequency" \
  "$(read_field "$calc" "$TAB_RESONANT_FREQUENCY")" "15.9155 kHz"
check_eq "the calculator kept the focus after Enter" "$(xdotool getwindowfocus)" "$focused_before"
check "the chart window is still mapped" window_shown "$CHART_TITLE"

# The chart's own copy: picture and table; the click gives the graph the focus.
printf '%s' '(nothing copied)' | xclip -i -selection clipboard >/dev/null 2>&1
focus "$chart"
eval "$(xdotool getwindowgeometry --shell "$chart")"
xdotool mousemove --window "$chart" $((WIDTH / 2)) $((HEIGHT / 3)) click 1
xdotool key ctrl+c
table="$work/table.txt"
poll eval 'xclip -o -selection clipboard -t UTF8_STRING >"$table" 2>/dev/null &&
  [ "$(head -c 16 "$table")" != "(nothing copied)" ] && [ -s "$table" ]' ||
  fail "the chart's Ctrl+C put no text on the clipboard"

# 1 mH and 100 nF: the sweep as the calculation defines it, in double precision.
check "the chart's copied table is the sweep of 1 mH and 100 nF, value for value" \
  "$PY" - "$table" <<'PYTHON'
import math
import sys

L = 1 * 0.001
C = 100 * 1e-9
FRes = math.sqrt(1.0 / (L * C)) / 6.28318
freqmult = math.floor(math.log10(FRes))
fMin = math.pow(10.0, freqmult - 1.0)
fMax = math.pow(10.0, freqmult + 1.0)
k3 = 1000 / math.log(fMax / fMin)
rows = open(sys.argv[1], encoding="utf-8").read().splitlines()
values = []
for row in rows[1:]:
    cells = row.split("\t")
    if len(cells) == 3:
        values.append([float(c.replace(",", ".").replace("\u2212", "-")) for c in cells])
if len(values) != 1000:
    sys.exit("  %d rows of three values, expected 1000; first lines: %r" % (len(values), rows[:3]))
for i, (f, xl, xc) in enumerate(values):
    ef = math.exp(i / k3) * fMin
    om = 6.28318 * ef
    if (f, xl, xc) != (ef, om * L, 1.0 / (om * C)):
        sys.exit("  row %d reads %r, the sweep is %r" % (i, (f, xl, xc), (ef, om * L, 1.0 / (om * C))))
PYTHON

quit_with_alt_q
finish
