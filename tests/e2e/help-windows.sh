#!/usr/bin/env bash
# F1 opens each window's help, F1 in it or Ctrl+F1 anywhere the About box, whose
# button opens About Qt; Escape closes each; Shift+F1 and a click on a result
# show its help as What's This, without a message box. Saves the README's
# screenshots of the help windows, in English and German, light and dark.
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PATH-TO-ONDEL" >&2; exit 2; }
program=$1
source "$(dirname "$0")/lib.sh"
start_xvfb 1920x1080x24

# The number of windows of the program mapped now.
mapped_windows() {
  xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l
}

# Presses $2 in window $1 and expects a window titled $3, whose id it leaves in `opened`.
opens() {
  opened=
  focus "$1"
  xdotool key "$2"
  if opened=$(find_window "$3"); then
    pass "$2 opens \"$3\""
  else
    fail "$2 mapped no window titled \"$3\""
    list_windows
    return 1
  fi
}

# Escape in window $1, titled $2, closes it.
escape_closes() {
  focus "$1"
  xdotool key Escape
  check "Escape closes \"$2\"" poll window_gone "$2"
}

# Ends the program with the quit command's mnemonic in the language it runs in.
quit_with() {
  focus "$calc"
  xdotool key "$1"
  await_exit
  check_eq "$1 ends the program with status" "$status" 0
  check_quiet
}

start_calculator "$program"

if opens "$calc" F1 "Help: $CALC_TITLE"; then
  help=$opened
  save_screenshot "$help" help-calculator.png
  if opens "$help" F1 "About Ondel"; then
    about=$opened
    if opens "$about" alt+q "About Qt"; then
      escape_closes "$opened" "About Qt"
    fi
    escape_closes "$about" "About Ondel"
  fi
  escape_closes "$help" "Help: $CALC_TITLE"
fi
if opens "$calc" ctrl+F1 "About Ondel"; then
  escape_closes "$opened" "About Ondel"
fi
check "the calculator is still mapped after its help" window_shown "$CALC_TITLE"

# What's This on the resonant frequency: one more window (Qt's popup), and not
# the right click's message box.
# shellcheck disable=SC2046 # one key per word
if where=$(locate_by_selection "$calc" alt+f $(tab_keys "$TAB_RESONANT_FREQUENCY")); then
  read -r x y <<<"$where"
  before=$(mapped_windows)
  focus "$calc"
  xdotool key shift+F1
  xdotool mousemove --window "$calc" "$x" "$y" click 1
  check "Shift+F1 and a click on a result show What's This" \
    poll eval '[ "$(mapped_windows)" -gt "$before" ]'
  check "What's This opens no message box" window_gone "Resonant Frequency"
  xdotool key Escape
  check "Escape hides What's This" poll eval '[ "$(mapped_windows)" -eq "$before" ]'
else
  fail "could not find the resonant frequency's read-out on screen"
fi

if opens "$calc" alt+h "$CHART_TITLE" && opens "$opened" F1 "Help: $CHART_TITLE"; then
  save_screenshot "$opened" help-chart.png
  escape_closes "$opened" "Help: $CHART_TITLE"
fi
if opens "$calc" alt+d "$DESIGN_TITLE" && opens "$opened" F1 "Help: $DESIGN_TITLE"; then
  save_screenshot "$opened" help-design.png
  escape_closes "$opened" "Help: $DESIGN_TITLE"
fi
quit_with alt+q

# German, in a de_DE.UTF-8 locale built as german.sh builds it where the C library has none.
readonly GERMAN_CALC_TITLE='Ondel — Schwingkreisrechner'
readonly GERMAN_CHART_TITLE='Ondel — Blindwiderstandsdiagramm'
unset LANGUAGE LC_MESSAGES LC_NUMERIC
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
  mkdir -p "$work/locale"
  if ! localedef -i de_DE -f UTF-8 "$work/locale/de_DE.UTF-8" 2>"$work/localedef.err"; then
    echo "cannot build the de_DE.UTF-8 locale (the locales package has its sources):" >&2
    cat "$work/localedef.err" >&2
    exit 77
  fi
  export LOCPATH=$work/locale
fi
start_program env LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 "$program"
if calc=$(find_window "$GERMAN_CALC_TITLE") &&
  opens "$calc" F1 "Hilfe: $GERMAN_CALC_TITLE"; then
  help=$opened
  save_screenshot "$help" help-calculator-de.png
  if opens "$help" F1 'Über Ondel'; then
    save_screenshot "$opened" about-de.png
    escape_closes "$opened" 'Über Ondel'
  fi
  escape_closes "$help" "Hilfe: $GERMAN_CALC_TITLE"
  # In German the chart's mnemonic is the D of "Diagramm".
  if opens "$calc" alt+d "$GERMAN_CHART_TITLE" && opens "$opened" F1 "Hilfe: $GERMAN_CHART_TITLE"; then
    save_screenshot "$opened" help-chart-de.png
    escape_closes "$opened" "Hilfe: $GERMAN_CHART_TITLE"
  fi
else
  fail "the German calculator's help did not open"
  list_windows
fi
quit_with alt+e
unset LOCPATH

# A dark desktop, as chart-window.sh presents it.
start_program env XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 \
  XDG_CONFIG_HOME="$E2E_DIR/dark-desktop" "$program"
if calc=$(find_window "$CALC_TITLE") && opens "$calc" alt+h "$CHART_TITLE" &&
  opens "$opened" F1 "Help: $CHART_TITLE"; then
  save_screenshot "$opened" help-chart-dark.png
else
  fail "the help on a dark desktop did not open"
fi
quit_with alt+q
finish
