#!/usr/bin/env bash
# The package, built under umask 077 (Packaging.SourcePackage), installed with apt in the
# minimal bookworm system: apt pulls every dependency, and a user who is not root runs the
# installed program, which prints its version and its help without a display and, under an X
# server of the user's own, reads its layout and maps its window.
set -uo pipefail
dir=$1 base=$2 tests=$(cd "$(dirname "$0")" && pwd)
source "$tests/package-lib.sh"
source "$tests/../e2e/lib.sh"
need_root "a chroot"
[ -s "$base" ] || skip "there is no minimal bookworm system: Packaging.BookwormChroot says why"
deb=$(only_file "$dir" "ondel_*_$(dpkg --print-architecture).deb") || exit 1
version=$(dpkg-deb -f "$deb" Version)

root=$work/root
as_root mkdir "$root" && as_root tar -C "$root" -xzf "$base" || exit 1
as_root mount -t proc proc "$root/proc" || exit 1
user_pids=()
release_root() {
  for pid in "${user_pids[@]}"; do as_root kill "$pid" 2>/dev/null; done
  as_root umount "$root/proc"
  as_root rm -rf --one-file-system "$root"
  cleanup
}
trap release_root EXIT
in_root() { as_root chroot "$root" "$@"; }
as_user() { as_root chroot --userspec=tester:tester "$root" env -i HOME=/home/tester PATH=/usr/bin:/bin "$@"; }

as_root cp /etc/resolv.conf "$root/etc/resolv.conf"
as_root cp "$deb" "$root/tmp/ondel.deb"
install() {
  in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$@" \
    >"$work/apt.log" 2>&1 || { echo "apt-get install $* failed:"; tail -n 20 "$work/apt.log"; return 1; }
  grep -E 'newly installed' "$work/apt.log"
}
in_root apt-get update -q >"$work/update.log" 2>&1 ||
  { echo "apt-get update failed in the chroot:"; tail -n 20 "$work/update.log"; exit 1; }
check "apt installs the package with every dependency" install /tmp/ondel.deb
in_root useradd --create-home --user-group tester || exit 1

out=$(as_user ondel --version 2>&1)
check_eq "--version as a user, without a display" "$out" "ondel ${version%-*}"
out=$(as_user ondel --help 2>&1)
rc=$?
check_eq "--help as a user, without a display, the exit status" "$rc" 0
check "--help names the options" grep -q -- '--version' <<<"$out"

check "apt installs an X server beside it" install xvfb xauth x11-utils
# The user's own X server picks a free display and writes its number once it accepts clients;
# each process of the user's writes its id where the test can end it.
as_user sh -c 'Xvfb -displayfd 3 -nolisten tcp 3>/tmp/display >/dev/null 2>&1 & echo $! >/tmp/xvfb.pid'
user_pids+=("$(cat "$root/tmp/xvfb.pid")")
display_written() { [ -s "$root/tmp/display" ]; }
if ! poll display_written; then
  fail "the user's X server gives no display number within ${WAIT}s"
  finish
  exit
fi
display=$(cat "$root/tmp/display")
as_user sh -c "DISPLAY=:$display ondel >/tmp/ondel.out 2>/tmp/ondel.err & echo \$! >/tmp/ondel.pid"
user_pids+=("$(cat "$root/tmp/ondel.pid")")
mapped() { in_root env DISPLAY=":$display" xwininfo -root -tree 2>/dev/null | grep -qF "\"$CALC_TITLE\""; }
check "the program, started by the user, maps its window on the user's display" poll mapped
alive() { as_root kill -0 "$1" 2>/dev/null; }
check "and keeps running" alive "${user_pids[-1]}"
check_eq "with nothing on standard error" "$(cat "$root/tmp/ondel.err")" ""
finish
