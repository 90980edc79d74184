# Shared by the end-to-end scripts: a private X server, the program under it,
# real input through XTEST, and the checks' reporting. Sourced, not run.

readonly CALC_TITLE='Ondel — Resonant Circuit Calculator'
readonly CHART_TITLE='Ondel — Reactance Chart'
readonly DESIGN_TITLE='Ondel — Circuit Design'
readonly WAIT=20 # seconds any single wait may take, enough for a slow two-core machine

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly E2E_DIR
passed=0
failed=0
xvfb_pid=
program_pid=
work=$(mktemp -d)
readonly work

# The Debian interpreter: python3-xlib is installed for it, not for any other python3 on PATH.
readonly PY=/usr/bin/python3

cleanup() {
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

pass() {
  passed=$((passed + 1))
  echo "ok: $1"
}

fail() {
  failed=$((failed + 1))
  echo "FAIL: $1" >&2
}

# Compares what was observed with what was expected, saying both on failure.
check_eq() {
  if [ "$2" = "$3" ]; then pass "$1 ($2)"; else fail "$1: expected '$3', saw '$2'"; fi
}

# Passes when the command after the description succeeds.
check() {
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

finish() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}

need_tools() {
  local missing=() t
  for t in Xvfb xdotool xwininfo xclip import compare identify "$PY"; do
    command -v "$t" >/dev/null || missing+=("$t")
  done
  "$PY" -c 'import Xlib' 2>/dev/null || missing+=(python3-xlib)
  if [ ${#missing[@]} -gt 0 ]; then
    echo "missing: ${missing[*]} (scripts/install-deps installs them)" >&2
    exit 2
  fi
}

# Polls a command until it succeeds, for at most WAIT seconds.
poll() {
  local deadline=$((SECONDS + WAIT))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Starts a private X server with one screen, 1280x800x24 unless $1 says otherwise.
start_xvfb() {
  need_tools
  # -displayfd picks a free display and writes its number once the server accepts clients.
  # -noreset: a server resets when its last client leaves, and a client connecting just
  # then (the program starting while a check polls with short-lived xdotool calls) is
  # dropped with "could not connect to display".
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${1:-1280x800x24}" 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  if ! poll test -s "$work/display"; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 2
  fi
  DISPLAY=:$(head -n1 "$work/display")
  export DISPLAY
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

# Starts the program in the background; its output goes to files in $work.
start_program() {
  "$@" >"$work/program.out" 2>"$work/program.err" &
  program_pid=$!
}

program_stderr() {
  sed 's/^/  stderr: /' "$work/program.err"
}

# Prints the id of a mapped window whose title is exactly $1, waiting for one.
find_window() {
  local ids
  ids=$(timeout "$WAIT" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null) || return 1
  head -n1 <<<"$ids"
}

list_windows() {
  echo "  mapped windows:" >&2
  xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | sed 's/^/    /' >&2
}

window_shown() {
  xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

window_gone() {
  ! window_shown "$1"
}

# Waits for the program to end and sets `status` to its exit status (or "still running").
await_exit() {
  if poll eval '! kill -0 "$program_pid" 2>/dev/null'; then
    status=0
    wait "$program_pid" || status=$?
    program_pid=
  else
    status="still running"
  fi
}

# Asks a window to close the way a window manager does when its close button is pressed.
close_window() {
  "$PY" "$E2E_DIR/close-window.py" "$1"
}

focus() {
  timeout "$WAIT" xdotool windowfocus --sync "$1"
}

# Presses keys (xdotool names) in window $1 that leave the text to read selected
# in a read-out or input, copies it and prints what the clipboard then holds.
# The clipboard first holds a marker, so a copy that did not happen reads as nothing.
copy_text() {
  local window=$1
  shift
  printf '%s' '(nothing copied)' | xclip -i -selection clipboard >/dev/null 2>&1
  poll eval '[ "$(xclip -o -selection clipboard 2>/dev/null)" = "(nothing copied)" ]' || {
    echo '(the clipboard could not be set)'
    return 0
  }
  focus "$window"
  xdotool key --delay 30 "$@" ctrl+a ctrl+c
  poll eval '[ "$(xclip -o -selection clipboard 2>/dev/null)" != "(nothing copied)" ]' || {
    echo '(nothing copied)'
    return 0
  }
  xclip -o -selection clipboard
}

# Grabs window $1 into file $2 once two grabs in a row agree, so painting has settled.
grab_settled() {
  local window=$1 target=$2 previous="$work/grab-previous.png"
  import -window "$window" "$previous" 2>/dev/null || return 1
  poll eval 'import -window "$window" "$target" 2>/dev/null &&
    compare -metric AE "$previous" "$target" null: 2>/dev/null ||
    { cp "$target" "$previous"; false; }'
}

# Finds a read-out on screen without knowing the layout's pixel sizes: with the
# read-out focused, the only thing that changes between "nothing selected" and
# "all selected" is its text's selection highlight. Prints the centre "X Y"
# of what changed, relative to window $1; $2... are the keys that focus it.
locate_by_selection() {
  local window=$1 box w h x y
  shift
  focus "$window"
  xdotool key --delay 30 "$@" End
  grab_settled "$window" "$work/unselected.png" || return 1
  xdotool key ctrl+a
  poll eval 'import -window "$window" "$work/selected.png" 2>/dev/null &&
    ! compare -metric AE "$work/unselected.png" "$work/selected.png" null: 2>/dev/null' || return 1
  compare "$work/unselected.png" "$work/selected.png" -compose src \
    -highlight-color white -lowlight-color black "$work/changed.png" 2>/dev/null || true
  box=$(identify -format '%@' "$work/changed.png") || return 1
  IFS='x+' read -r w h x y <<<"$box"
  echo "$((x + w / 2)) $((y + h / 2))"
}

# The README's screenshots, which scripts/screenshots makes again from these tests.
DOCS_DIR=$(cd "$E2E_DIR/../../docs" && pwd)
readonly DOCS_DIR

# The screenshot $1 of the README's docs/$2: saved to ONDEL_SCREENSHOT_DIR when
# that is set, and otherwise held to the committed copy, which must have the
# size of the window as the program now opens it.
keep_screenshot() {
  local made committed
  made=$(identify -format '%wx%h' "$1")
  if [ -n "${ONDEL_SCREENSHOT_DIR:-}" ]; then
    mkdir -p "$ONDEL_SCREENSHOT_DIR"
    cp "$1" "$ONDEL_SCREENSHOT_DIR/$2"
    pass "saved $ONDEL_SCREENSHOT_DIR/$2 ($made)"
    return
  fi
  committed=$(identify -format '%wx%h' "$DOCS_DIR/$2" 2>/dev/null || echo 'no file')
  check_eq "docs/$2 has the size of the window it shows (scripts/screenshots remakes it)" \
    "$committed" "$made"
}

# Grabs window $1 once painting has settled, as the README's docs/$2.
save_screenshot() {
  if grab_settled "$1" "$work/shot.png"; then
    keep_screenshot "$work/shot.png" "$2"
  else
    fail "could not take a settled screenshot for $2"
  fi
}

# Tab stops after the frequency input (Alt+F): its multiplier, the four
# commands, then the six results; the unit read-outs are no Tab stops.
readonly TAB_RESONANT_FREQUENCY=6 TAB_INDUCTIVE_Q=11

# Prints "Tab" $1 times, as words for xdotool key.
tab_keys() {
  local i
  for ((i = 0; i < $1; i++)); do printf 'Tab '; done
}

# Prints the text of the calculator's field $2 Tab stops after the frequency input.
read_field() {
  # shellcheck disable=SC2046 # one key per word
  copy_text "$1" alt+f $(tab_keys "$2")
}

# Fails when the program said anything on stderr in its last run.
check_quiet() {
  if [ -s "$work/program.err" ]; then
    fail "the program wrote to stderr:"
    program_stderr >&2
  else
    pass "the program wrote nothing to stderr"
  fi
}

# Quits with Alt+Q in the calculator and expects status 0 and a quiet stderr.
quit_with_alt_q() {
  focus "$calc"
  xdotool key alt+q
  await_exit
  check_eq "Alt+Q ends the program with status" "$status" 0
  check_quiet
}

# Starts the program ($1) and waits for its calculator window; sets `calc`.
start_calculator() {
  start_program "$1"
  if calc=$(find_window "$CALC_TITLE"); then
    pass "the calculator window maps"
  else
    fail "the calculator window did not map within ${WAIT}s"
    list_windows
    program_stderr >&2
    exit 1
  fi
}
