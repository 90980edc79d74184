#!/usr/bin/env bash
# The program as a German user starts it: LANG and LC_ALL name de_DE, whose
# translation is built into the program. The windows carry German titles, the
# calculator's copied table its German labels, and numbers read and are typed
# with the decimal comma; the mnemonics are the German labels' own. German named
# in LANGUAGE counts among its first sixteen names only. Where the
# C library has no de_DE.UTF-8 the test builds one of its own from the locales
# package's sources, as a German system has it: without it the C library falls
# back to ASCII and the window's title reaches X mangled.
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PATH-TO-ONDEL" >&2; exit 2; }
program=$1
source "$(dirname "$0")/lib.sh"
start_xvfb

readonly GERMAN_CALC_TITLE='Ondel — Schwingkreisrechner'
readonly GERMAN_CHART_TITLE='Ondel — Blindwiderstandsdiagramm'
readonly GERMAN_DESIGN_TITLE='Ondel — Schaltungsauslegung'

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
if calc=$(find_window "$GERMAN_CALC_TITLE"); then
  pass "the calculator window maps with its German title"
else
  fail "no window titled '$GERMAN_CALC_TITLE' mapped within ${WAIT}s"
  list_windows
  program_stderr >&2
  finish
  exit
fi

# Prints the calculator's table as Ctrl+Shift+C copies it.
copied_table() {
  printf '%s' '(nothing copied)' | xclip -i -selection clipboard >/dev/null 2>&1
  focus "$calc"
  xdotool key ctrl+shift+c
  poll eval '[ "$(xclip -o -selection clipboard 2>/dev/null)" != "(nothing copied)" ]' ||
    { echo '(nothing copied)'; return 0; }
  xclip -o -selection clipboard -t UTF8_STRING
}

# Prints the row of the table ($1) whose first cell is $2, cells joined by " | ".
row() {
  awk -F'\t' -v label="$2" '$1 == label { print $1 " | " $2 " | " $3 }' <<<"$1"
}

table=$(copied_table)
check_eq "the resistance row" "$(row "$table" Reihenwiderstand)" "Reihenwiderstand | 1 | Ω"
check_eq "the resonant frequency row, with a decimal comma" \
  "$(row "$table" Resonanzfrequenz)" "Resonanzfrequenz | 5,03293 | kHz"
check_eq "the capacitive reactance row" \
  "$(row "$table" 'Kapazitiver Blindwiderstand')" "Kapazitiver Blindwiderstand | 159,155 | Ω"
check_eq "the inductive Q row" "$(row "$table" Spulengüte)" "Spulengüte | 6,28318 | "

# Alt+I is the German inductance label's mnemonic; 4,7 mH read with the comma.
focus "$calc"
xdotool key alt+i ctrl+a && xdotool type '4,7'
xdotool key Return
table=$(copied_table)
check_eq "4,7 typed into the inductance reads as 4.7" \
  "$(row "$table" Induktivität)" "Induktivität | 4,7 | mH"
check_eq "and the resonant frequency follows it" \
  "$(row "$table" Resonanzfrequenz)" "Resonanzfrequenz | 2,32152 | kHz"

# Alt+R, the German series resistance label's mnemonic (Alt+R in English too, of
# another word); 2,2 Ω read with the comma, and the Q follows it: 6.28318 · 1 kHz ·
# 4.7 mH / 2.2 Ω.
focus "$calc"
xdotool key alt+r ctrl+a && xdotool type '2,2'
xdotool key Return
table=$(copied_table)
check_eq "2,2 typed into the series resistance reads as 2.2" \
  "$(row "$table" Reihenwiderstand)" "Reihenwiderstand | 2,2 | Ω"
check_eq "and the inductive Q follows it" "$(row "$table" Spulengüte)" "Spulengüte | 13,4232 | "

# Alt+D, the German chart command's mnemonic, opens the chart under its German title.
focus "$calc"
xdotool key alt+d
check "the chart window maps with its German title" poll window_shown "$GERMAN_CHART_TITLE"

# Alt+A, the German Design command's, opens the Design window under its German title.
focus "$calc"
xdotool key alt+a
check "the Design window maps with its German title" poll window_shown "$GERMAN_DESIGN_TITLE"

focus "$calc"
xdotool key ctrl+q
await_exit
check_eq "Ctrl+Q ends the program with status" "$status" 0
check_quiet

# Prints the title of the program's first window, started with LANGUAGE=$1.
title_under_language() {
  local id
  start_program env LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE="$1" "$program"
  if id=$(find_window 'Ondel — .*'); then
    xdotool getwindowname "$id"
  else
    echo '(no window)'
  fi
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  program_pid=
}

# Only LANGUAGE's first sixteen names are read, however long it is: languages the
# program has no translation of come first, and German counts as sixteenth, not seventeenth.
others=fr:it:es:pt:nl:sv:da:fi:nb:pl:cs:sk:hu:ro:tr
check_eq "German named sixteenth in LANGUAGE, the title" \
  "$(title_under_language "$others:de")" "$GERMAN_CALC_TITLE"
check_eq "German named seventeenth, the title" \
  "$(title_under_language "$others:el:de")" "$CALC_TITLE"
check_eq "German after 120 KB of French, the title" \
  "$(title_under_language "$(printf 'fr:%.0s' {1..40000})de")" "$CALC_TITLE"
finish
