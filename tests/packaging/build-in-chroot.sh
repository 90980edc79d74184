#!/usr/bin/env bash
# The source package builds in the minimal bookworm system with nothing but build-essential and
# what its Build-Depends name, as a build daemon builds it, by a user who is not root and with
# no display: the unit and widget tests run in dh_auto_test there, and the binary package holds
# the same files as the one built on this machine.
set -uo pipefail
dir=$1 base=$2 tests=$(cd "$(dirname "$0")" && pwd)
source "$tests/package-lib.sh"
need_root "a chroot"
[ -s "$base" ] || skip "there is no minimal bookworm system: Packaging.BookwormChroot says why"
dsc=$(only_file "$dir" "ondel_*.dsc") || exit 1
deb=$(only_file "$dir" "ondel_*_$(dpkg --print-architecture).deb") || exit 1
work=$(mktemp -d)
root=$work/root
as_root mkdir "$root" && as_root tar -C "$root" -xzf "$base" || exit 1
as_root mount -t proc proc "$root/proc" || exit 1
trap 'as_root umount "$root/proc"; as_root rm -rf --one-file-system "$work"' EXIT
in_root() { as_root chroot "$root" "$@"; }

as_root cp /etc/resolv.conf "$root/etc/resolv.conf"
as_root mkdir "$root/build"
as_root cp "$dsc" "$dir"/ondel_*.orig.tar.gz "$dir"/ondel_*.debian.tar.* "$root/build/"
apt_get() {
  in_root env DEBIAN_FRONTEND=noninteractive apt-get -q -y --no-install-recommends "$@" >>"$work/apt.log" 2>&1 ||
    { echo "apt-get $* failed in the chroot:"; tail -n 20 "$work/apt.log"; exit 1; }
}
apt_get update
apt_get install build-essential
apt_get build-dep "/build/$(basename "$dsc")"
grep -E 'newly installed' "$work/apt.log"
in_root useradd --create-home --user-group builder || exit 1
in_root chown -R builder:builder /build

jobs=${CTEST_PARALLEL_LEVEL:-4}
[ "$jobs" -le 4 ] || jobs=4
if ! as_root chroot --userspec=builder:builder "$root" env -i HOME=/home/builder PATH=/usr/bin:/bin \
  LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS="parallel=$jobs" sh -c \
  "cd /build && dpkg-source -x $(basename "$dsc") src && cd src && dpkg-buildpackage -us -uc -b" \
  >"$work/build.log" 2>&1; then
  echo "the package does not build in the chroot; the end of the build:"; tail -n 60 "$work/build.log"; exit 1
fi
grep -E '^[0-9]+% tests passed|tests failed out of|Skipped\)$' "$work/build.log"
built=$(only_file "$root/build" "ondel_*_$(dpkg --print-architecture).deb") || exit 1
if ! diff <(dpkg-deb -c "$deb" | awk '{ print $1, $6 }') <(dpkg-deb -c "$built" | awk '{ print $1, $6 }'); then
  echo "the package built in the chroot holds other files than the one built here"; exit 1
fi
echo "built in the chroot: $(basename "$built"), the same files as here"
