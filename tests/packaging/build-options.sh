#!/usr/bin/env bash
# The source package, unpacked as a builder unpacks it, configures with Debian's flags as
# dpkg-buildflags gives them and as DEB_BUILD_OPTIONS changes them: -O2 and nothing of the build
# type's own (no -O3), -O0 under noopt; the tests that need no display (unit, ui) run in the
# build with parallel=N jobs, and none is built under nocheck. The core keeps -ffp-contract=off.
set -uo pipefail
dir=$1 build=$2 tests=$(cd "$(dirname "$0")" && pwd)
source "$tests/package-lib.sh"
dsc=$(only_file "$dir" "ondel_*.dsc") || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-source -x "$dsc" "$work/src" >"$work/unpack.log" 2>&1 ||
  { echo "dpkg-source cannot unpack $(basename "$dsc"):"; cat "$work/unpack.log"; exit 1; }

status=0
fault() { echo "$*"; status=1; }

# configure OPTIONS: configures the unpacked source as the package's build does and prints the
# compiler flags every C++ object is built with, then the cache's testing entries.
configure() {
  rm -rf "$work/src"/obj-*
  if ! (cd "$work/src" && DEB_BUILD_OPTIONS=$1 debian/rules override_dh_auto_configure) \
    >"$work/configure.log" 2>&1; then
    echo "the package's configure step failed under DEB_BUILD_OPTIONS='$1':" >&2
    tail -n 30 "$work/configure.log" >&2
    return 1
  fi
  sed -n 's/^ *FLAGS = //p' "$work/src"/obj-*/build.ninja | sort -u
  grep -E '^(BUILD_TESTING|CMAKE_CTEST_ARGUMENTS|CMAKE_BUILD_TYPE):' "$work/src"/obj-*/CMakeCache.txt
}

# expect WHAT OUTPUT REGEX: the output has a line matching, or says what is missing.
expect() { grep -qE -- "$3" <<<"$2" || fault "$1: no line matches '$3' in:"$'\n'"$2"; }
refuse() { grep -qE -- "$3" <<<"$2" && fault "$1: a line matches '$3' in:"$'\n'"$2"; }

if plain=$(configure "parallel=3"); then
  expect "by default" "$plain" '(^| )-O2( |$)'
  refuse "by default" "$plain" '(^| )-O([013s]|fast)( |$)'
  expect "by default" "$plain" '-D_FORTIFY_SOURCE=2'
  expect "by default" "$plain" '^CMAKE_BUILD_TYPE:STRING=None$'
  expect "the core, by default" "$plain" '(^| )-O2 .* -ffp-contract=off( |$)'
  expect "by default" "$plain" '^BUILD_TESTING:BOOL=ON$'
  expect "with parallel=3" "$plain" '^CMAKE_CTEST_ARGUMENTS:[A-Z]+=.*;--parallel;3$'
  expect "the build's test target" "$(grep '^build test:' "$work/src"/obj-*/build.ninja)" '^build test:'
  # The package's build runs what its arguments choose: here, in this build's tests, exactly
  # those labelled unit or ui.
  IFS=';' read -r -a arguments <<<"$(sed -n 's/^CMAKE_CTEST_ARGUMENTS:[A-Z]*=//p' <<<"$plain")"
  chosen=$(ctest --test-dir "$build" -N "${arguments[@]}" | grep -E '^ *Test +#')
  wanted=$(ctest --test-dir "$build" -N -L '^(unit|ui)$' | grep -E '^ *Test +#')
  [ -n "$wanted" ] || fault "this build has no test labelled unit or ui"
  [ "$chosen" = "$wanted" ] || fault "the package's build would run other tests than those labelled unit or ui:"$'\n'"$(diff <(echo "$wanted") <(echo "$chosen") | head -n 10)"
else
  status=1
fi
if noopt=$(configure "noopt"); then
  expect "under noopt" "$noopt" '(^| )-O0( |$)'
  refuse "under noopt" "$noopt" '(^| )-O([123s]|fast)( |$)'
else
  status=1
fi
if nocheck=$(configure "nocheck"); then
  expect "under nocheck" "$nocheck" '^BUILD_TESTING:BOOL=OFF$'
else
  status=1
fi
[ $status -eq 0 ] && echo "Debian's flags and DEB_BUILD_OPTIONS reach the build"
exit $status
