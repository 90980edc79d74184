#!/usr/bin/env bash
# Makes the minimal bookworm system (debootstrap's minbase) from the mirror apt is configured
# with, as a tarball the chroot tests unpack; one already made is used again.
set -uo pipefail
tarball=$1 tests=$(cd "$(dirname "$0")" && pwd)
source "$tests/package-lib.sh"
if [ -s "$tarball" ]; then
  echo "using $tarball, made $(date -u -r "$tarball" '+%F %T') UTC"
  exit 0
fi
need_root debootstrap
command -v debootstrap >/dev/null || skip "debootstrap is not installed (scripts/install-deps test)"
mirror=$(debian_mirror)
[ -n "$mirror" ] || skip "apt is configured with no Debian mirror for bookworm main"

dir=$(dirname "$tarball")
mkdir -p "$dir"
root=$(mktemp -d "$dir/minbase.XXXXXX")
trap 'as_root rm -rf --one-file-system "$root"' EXIT
if ! as_root debootstrap --variant=minbase bookworm "$root/root" "$mirror" >"$root/log" 2>&1; then
  if grep -qE 'Failed getting release file|Couldn.t download|Temporary failure resolving' "$root/log"; then
    skip "debootstrap cannot reach $mirror: $(grep -m1 -E '^E:' "$root/log")"
  fi
  echo "debootstrap failed:"; tail -n 20 "$root/log"; exit 1
fi
as_root tar -C "$root/root" -czf "$tarball.part" . && as_root mv "$tarball.part" "$tarball" || exit 1
echo "made $tarball from $mirror, $(stat -c %s "$tarball") bytes"
