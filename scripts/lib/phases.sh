# Phases of scripts/test: each says one line as it starts and one with its time and counts as it
# ends, keeps its whole output in a log under build/test-logs/, and is listed in the verdict the
# run ends with. Sourced by scripts/test.

LOGS=build/test-logs
COLUMNS=${COLUMNS:-$( [ -t 1 ] && tput cols 2>/dev/null || echo 80)}
export COLUMNS
phase_names=()
phase_results=()
total_passed=0
total_failed=0
total_skipped=0
run_failed=0

# Prints its arguments cut to the terminal's width.
say() {
  local line="$*"
  [ ${#line} -le "$COLUMNS" ] || line="${line:0:$((COLUMNS - 3))}..."
  printf '%s\n' "$line"
}

duration() {
  local s=$1
  if [ "$s" -ge 60 ]; then printf '%dm%02ds' $((s / 60)) $((s % 60)); else printf '%ds' "$s"; fi
}

# phase NAME COMMAND...: runs COMMAND with its output in the phase's log. COMMAND may write
# "passed failed skipped" into $PHASE_COUNTS and lines for the verdict into $PHASE_NOTES;
# otherwise the phase counts as one check, passed when COMMAND succeeds.
phase() {
  local name=$1
  shift
  local slug=${name// /-}
  PHASE_LOG=$LOGS/$slug.log PHASE_COUNTS=$LOGS/$slug.counts PHASE_NOTES=$LOGS/$slug.notes
  export PHASE_LOG PHASE_COUNTS PHASE_NOTES
  rm -f "$PHASE_COUNTS" "$PHASE_NOTES"
  say "==> $name ($(date -u +%T) UTC, log $PHASE_LOG)"
  local start=$SECONDS status
  "$@"
  status=$?
  local passed failed skipped
  if [ -s "$PHASE_COUNTS" ]; then
    read -r passed failed skipped <"$PHASE_COUNTS"
  else
    passed=$((status == 0)) failed=$((status != 0)) skipped=0
  fi
  [ "$status" -eq 0 ] || [ "$failed" -gt 0 ] || failed=1
  total_passed=$((total_passed + passed))
  total_failed=$((total_failed + failed))
  total_skipped=$((total_skipped + skipped))
  local result="$passed passed, $failed failed"
  [ "$skipped" -eq 0 ] || result+=", $skipped skipped"
  local verdict=ok
  if [ "$status" -ne 0 ]; then
    verdict=FAILED
    run_failed=1
  fi
  say "<== $name: $verdict in $(duration $((SECONDS - start))): $result"
  phase_names+=("$name")
  phase_results+=("$(printf '%-6s %7s  %s' "$verdict" "$(duration $((SECONDS - start)))" "$result")")
  if [ -s "$PHASE_NOTES" ]; then
    phase_results[-1]+=$'\n'"$(sed 's/^/    /' "$PHASE_NOTES")"
  fi
  return "$status"
}

# A phase that is not run here, listed in the verdict with the reason.
phase_not_run() {
  say "--- $1: not run, $2"
  phase_names+=("$1")
  phase_results+=("not run: $2")
}

# Runs a command with its output, standard error too, in the phase's log alone; on failure the
# log's last lines follow, cut to the width.
logged() {
  "$@" >"$PHASE_LOG" 2>&1
  local status=$?
  if [ $status -ne 0 ]; then
    say "$* failed with status $status; the end of $PHASE_LOG:"
    tail -n 30 "$PHASE_LOG" | while IFS= read -r line; do say "    $line"; done
  fi
  return $status
}

# The run's last lines: each phase with its result, then the totals of every phase.
verdict() {
  echo
  say "verdict:"
  local i
  for i in "${!phase_names[@]}"; do
    while IFS= read -r line; do say "$line"; done < <(printf '%-14s %s\n' "${phase_names[i]}" "${phase_results[i]}")
  done
  local totals="$total_passed passed, $total_failed failed"
  [ "$total_skipped" -eq 0 ] || totals+=", $total_skipped skipped"
  echo "$totals"
}
