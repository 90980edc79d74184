#!/usr/bin/env bash
# Qt Charts comes with the chart module, which the program loads once it is
# idle after its first paint (chart_module_tests holds that it is not loaded
# before), so that the first chart does not wait for it, from its one path and
# never from another. A program whose module is missing, damaged, for another
# machine or of another build says so in one line when the chart is asked for,
# runs nothing of it, and goes on calculating.
set -uo pipefail
[ $# -eq 2 ] || { echo "usage: $0 PATH-TO-ONDEL FIXTURE-MODULES-DIR" >&2; exit 2; }
program=$1
fixtures=$2
source "$(dirname "$0")/lib.sh"
start_xvfb

# Whether the running program has a file whose path matches $1 mapped.
mapped() {
  grep -q -- "$1" "/proc/$program_pid/maps"
}
chart_maps() {
  find_window "$CHART_TITLE" >/dev/null
}
# Whether the dynamic loader's log $2 names no file in folder $1.
loads_nothing_in() {
  ! grep -qF "file=$1/" "$2"
}

# The dynamic loader logs every file it is asked to load in $work/loader.<pid>.
LD_DEBUG=files LD_DEBUG_OUTPUT="$work/loader" start_calculator "$program"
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
module_folder=$(dirname "$module")
module=${module#"$(dirname "$(dirname "$(readlink -f "$program")")")/"}
loader_log="$work/loader.$program_pid"
quit_with_alt_q
check "the dynamic loader was asked for the module's descriptor" \
  grep -q 'file=/proc/self/fd/[0-9]* ' "$loader_log"
check "and for no file in the module's folder, where a search would look" \
  loads_nothing_in "$module_folder" "$loader_log"
built=$(readlink -f "$program")
built_module="$(dirname "$(dirname "$built")")/$module"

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

# Writes the module file $1 as each case has it.
size=$(stat -c %s "$built_module")
machine=$(od -An -tu2 -j18 -N2 "$built" | tr -d ' ')
set_machine() { # $1 the module, $2 the ELF machine number, little-endian as this program's header
  printf "\\x$(printf %02x $(($2 & 255)))\\x$(printf %02x $(($2 >> 8)))" |
    dd of="$1" bs=1 seek=18 conv=notrunc status=none
}
as_directory() { mkdir "$1"; }
as_empty() { : >"$1"; }
as_text() { echo "not a library" >"$1"; }
cut_to_4096() { head -c 4096 "$built_module" >"$1"; }
cut_to_half() { head -c $((size / 2)) "$built_module" >"$1"; }
for_arm() { cp "$built_module" "$1" && set_machine "$1" 40; }
# The identity note: its owner's and identity's sizes, its type and its owner, then the identity.
with_identity_changed() {
  cp "$built_module" "$1" && "$PY" - "$1" <<'EOF'
import struct, sys
path = sys.argv[1]
data = bytearray(open(path, "rb").read())
head = struct.pack("<III", 6, 32, 1) + b"Ondel\0\0\0"
at = data.index(head) + len(head)
data[at] ^= 1
open(path, "wb").write(data)
EOF
}
fixture() { cp "$fixtures/$2.so" "$1"; }
with_other_signature() { fixture "$1" OtherSignature; }
sanitized() { fixture "$1" Sanitized; }
without_entry_point() { fixture "$1" NoEntryPoint; }
loaded_identity_differs() { fixture "$1" LoadedIdentityDiffers; }
with_undefined_symbol() { fixture "$1" UndefinedSymbol; }

# Each case: the function that writes the module, then what the one line says after its path;
# in the cause, MODULE stands for the module's path.
cases=(
  "as_directory|not a regular file"
  "as_empty|too short: 0 bytes, fewer than an ELF header's 64"
  "as_text|too short: 14 bytes, fewer than an ELF header's 64"
  "cut_to_4096|too short: 4096 bytes where its headers need $size"
  "cut_to_half|too short: $((size / 2)) bytes where its headers need $size"
  "for_arm|built for another machine: ELF machine 40 where this program's is $machine"
  "with_identity_changed|from another build: its build identity is not this program's"
  "with_other_signature|from another build: it carries no build identity"
  "sanitized|from another build: it carries no build identity"
  "without_entry_point|no entry point OndelMakeGraph"
  "loaded_identity_differs|from another build: its loaded build identity is not this program's"
  "with_undefined_symbol|cannot be loaded: MODULE: undefined symbol: OndelFixtureNowhere"
)
for row in "${cases[@]}"; do
  write=${row%%|*}
  tree="$work/$write"
  target="$tree/$module"
  cause=${row#*|}
  cause=${cause//MODULE/$target}
  copy_program "$tree"
  mkdir -p "$(dirname "$target")"
  "$write" "$target"
  start_calculator "$tree/bin/ondel"
  focus "$calc"
  xdotool key alt+h
  check "$write: Alt+H still maps the chart window" chart_maps
  check "$write: the program says why it shows no chart" poll test -s "$work/program.err"
  focus "$calc"
  xdotool key alt+r ctrl+a && xdotool type 2 && xdotool key Return
  check_eq "$write: the calculator goes on calculating (2 Ω)" \
    "$(read_field "$calc" $TAB_INDUCTIVE_Q)" 3.14159
  check_eq "$write: the lines on stderr" "$(wc -l <"$work/program.err")" 1
  check "$write: naming the module and the cause" \
    grep -qxF "ondel: cannot show the chart: $target: $cause" "$work/program.err"
  program_stderr
  focus "$calc"
  xdotool key alt+q
  await_exit
  check_eq "$write: Alt+Q ends the program with status" "$status" 0
done

finish
