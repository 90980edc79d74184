#!/usr/bin/env bash
# The chart follows the desktop's palette: light by default, dark with a dark
# style sheet, its plot included. When ONDEL_SCREENSHOT_DIR is set, the dark
# chart is saved there as chart-dark.png.
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PATH-TO-ONDEL" >&2; exit 2; }
program=$1
source "$(dirname "$0")/lib.sh"
start_xvfb

# Mean grey level (0 black, 1 white) of the middle quarter of image $1: the plot.
plot_grey() {
  convert "$1" -gravity center -crop 50%x50%+0+0 +repage -colorspace Gray \
    -format '%[fx:mean]' info:
}

# Opens the chart of the program started with arguments $2..., puts the cursor
# in it, grabs it into $1 and quits.
chart_of() {
  local shot=$1
  shift
  start_program "$@"
  if ! calc=$(find_window "$CALC_TITLE"); then
    fail "the calculator did not map"
    program_stderr >&2
    return 1
  fi
  focus "$calc"
  xdotool key alt+h
  if ! chart=$(find_window "$CHART_TITLE"); then
    fail "Alt+H mapped no chart window"
    return 1
  fi
  eval "$(xdotool getwindowgeometry --shell "$chart")"
  xdotool mousemove --window "$chart" $((WIDTH / 2)) $((HEIGHT / 3)) click 1
  grab_settled "$chart" "$shot" || fail "the chart did not settle for a grab"
  focus "$calc"
  xdotool key alt+q
  await_exit
  check_eq "Alt+Q ends the program with status" "$status" 0
  check_quiet
}

if chart_of "$work/light.png" "$program"; then
  grey=$(plot_grey "$work/light.png")
  check "the plot is light on a light desktop (grey $grey)" \
    awk -v g="$grey" 'BEGIN { exit !(g > 0.7) }'
fi

if chart_of "$work/dark.png" "$program" -stylesheet "$E2E_DIR/dark.qss"; then
  grey=$(plot_grey "$work/dark.png")
  check "the plot turns dark with the desktop (grey $grey)" \
    awk -v g="$grey" 'BEGIN { exit !(g < 0.3) }'
  if [ -n "${ONDEL_SCREENSHOT_DIR:-}" ]; then
    mkdir -p "$ONDEL_SCREENSHOT_DIR"
    cp "$work/dark.png" "$ONDEL_SCREENSHOT_DIR/chart-dark.png"
    pass "saved $ONDEL_SCREENSHOT_DIR/chart-dark.png"
  fi
fi
finish
