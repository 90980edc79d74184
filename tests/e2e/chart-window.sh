#!/usr/bin/env bash
# The chart window: it opens beside the calculator, follows the desktop's
# palette (light by default, dark on a dark desktop, its plot included),
# and keeps its width when the cursor read-outs first appear, also at scale 2.
# The dark chart is the README's docs/chart-dark.png, and the chart with its
# impedance trace and bands shown docs/chart-impedance.png (see keep_screenshot).
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PATH-TO-ONDEL" >&2; exit 2; }
program=$1
source "$(dirname "$0")/lib.sh"
# A screen with room for the chart at its preferred size beside the calculator,
# as the README shows it.
start_xvfb 1920x1080x24

# Mean grey level (0 black, 1 white) of the middle quarter of image $1: the plot.
plot_grey() {
  convert "$1" -gravity center -crop 50%x50%+0+0 +repage -colorspace Gray \
    -format '%[fx:mean]' info:
}

# Whether the windows $1 and $2 overlap on screen.
overlap() {
  local a b
  a=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width/ {w=$NF} /Height/ {h=$NF} END {print x, y, w, h}')
  b=$(xwininfo -id "$2" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width/ {w=$NF} /Height/ {h=$NF} END {print x, y, w, h}')
  echo "  calculator at $a, chart at $b (x y width height)"
  # shellcheck disable=SC2086 # four numbers each
  awk -v a="$a" -v b="$b" 'BEGIN { split(a, p, " "); split(b, q, " ")
    exit !(p[1] < q[1] + q[3] && q[1] < p[1] + p[3] && p[2] < q[2] + q[4] && q[2] < p[2] + p[4]) }'
}

# Opens the chart of the program started with arguments $3..., checks that it
# is beside the calculator when $2 is "beside", puts the cursor in it, grabs it
# into $1 and quits.
chart_of() {
  local shot=$1 where=$2
  shift 2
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
  if [ "$where" = beside ]; then
    check "the chart opens beside the calculator, not over it" eval '! overlap "$calc" "$chart"'
  fi
  eval "$(xdotool getwindowgeometry --shell "$chart")"
  local before=$WIDTH
  xdotool mousemove --window "$chart" $((WIDTH / 2)) $((HEIGHT / 3)) click 1
  grab_settled "$chart" "$shot" || fail "the chart did not settle for a grab"
  eval "$(xdotool getwindowgeometry --shell "$chart")"
  check_eq "the chart's width once the cursor read-outs show" "$WIDTH" "$before"
  quit_with_alt_q
}

if chart_of "$work/light.png" beside "$program"; then
  grey=$(plot_grey "$work/light.png")
  check "the plot is light on a light desktop (grey $grey)" \
    awk -v g="$grey" 'BEGIN { exit !(g > 0.7) }'
fi

# How many pixels of image $1 are within a few percent of colour $2.
pixels_near() {
  convert "$1" -alpha off -fuzz 4% -fill black +opaque "$2" -fill white -opaque "$2" \
    -colorspace Gray -format '%[fx:round(mean*w*h)]' info:
}
# The impedance trace's magenta, and the tolerance range's teal as shaded on a white plot.
impedance='#B000B0'
# The phase trace's dark orange.
phase='#C06000'
tolerance='#C7EAED'

# The impedance trace and the bands are hidden at first; Z and B on the chart show them.
if [ -f "$work/light.png" ]; then
  check_eq "impedance pixels on the chart at first" "$(pixels_near "$work/light.png" "$impedance")" 0
  check_eq "tolerance range pixels at first" "$(pixels_near "$work/light.png" "$tolerance")" 0
fi
if start_calculator "$program"; then
  xdotool key alt+h
  if chart=$(find_window "$CHART_TITLE"); then
    focus "$chart"
    eval "$(xdotool getwindowgeometry --shell "$chart")"
    xdotool mousemove --window "$chart" $((WIDTH / 2)) $((HEIGHT / 3)) click 1
    xdotool key z b
    poll eval 'import -window "$chart" "$work/extras.png" 2>/dev/null &&
      [ "$(pixels_near "$work/extras.png" "$tolerance")" -gt 1000 ]'
    grab_settled "$chart" "$work/extras.png" || fail "the chart did not settle for a grab"
    shown=$(pixels_near "$work/extras.png" "$impedance")
    check "Z draws the impedance trace ($shown pixels)" test "$shown" -gt 300
    shaded=$(pixels_near "$work/extras.png" "$tolerance")
    check "B shades the tolerance range ($shaded pixels)" test "$shaded" -gt 1000
    keep_screenshot "$work/extras.png" chart-impedance.png
    # P adds the phase against its own axis; the picture above is without it.
    check_eq "phase pixels before P" "$(pixels_near "$work/extras.png" "$phase")" 0
    xdotool key p
    poll eval 'import -window "$chart" "$work/phase.png" 2>/dev/null &&
      [ "$(pixels_near "$work/phase.png" "$phase")" -gt 300 ]'
    grab_settled "$chart" "$work/phase.png" || fail "the chart did not settle for a grab"
    drawn=$(pixels_near "$work/phase.png" "$phase")
    check "P draws the phase trace ($drawn pixels)" test "$drawn" -gt 300
  else
    fail "Alt+H mapped no chart window"
  fi
  quit_with_alt_q
fi

# A real dark palette, as a KDE desktop with a dark colour scheme gives it to
# every Qt program: Qt reads the scheme from kdeglobals in the config folder.
dark_desktop=(env XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
  XDG_CONFIG_HOME="$E2E_DIR/dark-desktop")
if chart_of "$work/dark.png" beside "${dark_desktop[@]}" "$program"; then
  grey=$(plot_grey "$work/dark.png")
  check "the plot turns dark with the desktop (grey $grey)" \
    awk -v g="$grey" 'BEGIN { exit !(g < 0.3) }'
  keep_screenshot "$work/dark.png" chart-dark.png
fi

# At scale 2 this screen (960 x 540 at that scale) has no room beside the
# calculator for the chart.
QT_SCALE_FACTOR=2 chart_of "$work/scaled.png" anywhere "$program"
finish
