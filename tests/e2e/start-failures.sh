#!/usr/bin/env bash
# Start-up failures of the real binary: no display, an unknown option, and no layout file
# beside it.
# Each ends with status 255 (main's -1), one line on stderr, and no window.
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PATH-TO-ONDEL" >&2; exit 2; }
program=$1
source "$(dirname "$0")/lib.sh"

# Checks stderr file $2 of a failed start: one line, from the program, saying $3.
check_one_line() {
  local lines
  lines=$(wc -l <"$2")
  check_eq "$1: lines on stderr" "$lines" 1
  if grep -q "^ondel: .*$3" "$2"; then
    pass "$1: stderr says \"$3\""
  else
    fail "$1: stderr does not say \"$3\"; it holds: $(cat "$2")"
  fi
}

# Were Qt to abort for want of a display, the status would read 134, not 255.
status=0
(cd "$work" && exec env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY timeout "$WAIT" "$program") \
  >"$work/no-display.out" 2>"$work/no-display.err" || status=$?
check_eq "with DISPLAY unset, the exit status" "$status" 255
check_one_line "with DISPLAY unset" "$work/no-display.err" "no display"

# Refused before any display is looked for, even with one to open.
status=0
(cd "$work" && exec env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY timeout "$WAIT" "$program" \
  --bogus-option) >"$work/option.out" 2>"$work/option.err" || status=$?
check_eq "with an unknown option, the exit status" "$status" 255
check_one_line "with an unknown option" "$work/option.err" 'unknown option "--bogus-option"; see "ondel --help"'

start_xvfb
mkdir "$work/alone"
cp "$program" "$work/alone/ondel"
(cd "$work/alone" && exec ./ondel) >"$work/alone.out" 2>"$work/alone.err" &
program_pid=$!
# Watch for any of the program's windows for as long as it runs.
seen=
deadline=$((SECONDS + WAIT))
while [ -z "$seen" ] && kill -0 "$program_pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
  seen=$(xdotool search --onlyvisible --name 'Ondel' getwindowname %@ 2>/dev/null)
  sleep 0.02
done
await_exit
check_eq "with no layout beside the program, the exit status" "$status" 255
check_eq "with no layout beside the program, windows mapped" "${seen:-none}" none
check_one_line "with no layout beside the program" "$work/alone.err" \
  "Ondel.uir: not found beside the program"

finish
