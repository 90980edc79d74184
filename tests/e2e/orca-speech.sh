#!/usr/bin/env bash
# What Orca, Debian's screen reader, says of the program driven from the keyboard
# alone: on a private session bus under a private Xvfb, with speech through
# speech-dispatcher and espeak-ng to no sound card, read from Orca's debug log.
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PATH-TO-ONDEL" >&2; exit 2; }
program=$1
source "$(dirname "$0")/lib.sh"

for tool in orca speech-dispatcher espeak-ng dbus-run-session; do
  command -v "$tool" >/dev/null || {
    echo "skipped: needs orca, speech-dispatcher, espeak-ng and dbus (scripts/install-deps test)" >&2
    exit 77
  }
done
"$PY" -c 'import pyatspi' 2>/dev/null && [ -x /usr/libexec/at-spi-bus-launcher ] || {
  echo "skipped: needs python3-pyatspi and at-spi2-core (scripts/install-deps test)" >&2
  exit 77
}
start_xvfb
# Orca refuses to start beside another Orca of the same user, as a second test
# run on the machine would be: in a process namespace of its own it sees none.
namespace=()
if unshare --pid --fork --mount-proc true 2>/dev/null; then
  namespace=(unshare --pid --fork --mount-proc)
fi
status=0
"${namespace[@]}" dbus-run-session -- "$PY" "$E2E_DIR/orca-speech.py" "$program" "$work/orca" \
  >"$work/orca.out" 2>"$work/orca.err" || status=$?
while IFS= read -r line; do
  case $line in
    ok:*) pass "${line#ok: }" ;;
    FAIL:*) fail "${line#FAIL: }" ;;
  esac
done <"$work/orca.out"
if [ "$status" -eq 77 ]; then
  cat "$work/orca.err" >&2
  exit 77
fi
check_eq "the Orca client's exit status" "$status" 0
if [ "$status" -ne 0 ] && [ -n "${ONDEL_ORCA_LOG:-}" ]; then
  cp "$work/orca/orca-debug.log" "$ONDEL_ORCA_LOG" 2>/dev/null || true
fi
finish
