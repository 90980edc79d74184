#!/usr/bin/env bash
# piuparts installs the package in the minimal bookworm system with every dependency apt pulls
# from the mirror, removes it and purges it, and finds nothing left behind and nothing broken.
set -uo pipefail
dir=$1 base=$2 tests=$(cd "$(dirname "$0")" && pwd)
source "$tests/package-lib.sh"
need_root piuparts
command -v piuparts >/dev/null || skip "piuparts is not installed (scripts/install-deps test)"
[ -s "$base" ] || skip "there is no minimal bookworm system: Packaging.BookwormChroot says why"
deb=$(only_file "$dir" "ondel_*_$(dpkg --print-architecture).deb") || exit 1
mirror=$(debian_mirror)
log=$(mktemp)
trap 'rm -f "$log"' EXIT

as_root piuparts --basetgz="$base" --mirror="$mirror main" --distribution=bookworm \
  --no-upgrade-test --log-file="$log" "$deb" >/dev/null 2>&1
status=$?
as_root chmod a+r "$log"
grep -E 'newly installed|INFO: (PASS|Installation)|ERROR|FAIL' "$log" | sed 's/^ *//'
if [ $status -ne 0 ]; then
  echo "piuparts failed (status $status); the end of its log:"; tail -n 40 "$log"
fi
exit $status
