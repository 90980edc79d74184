#!/usr/bin/env bash
# Builds the source package and the binary packages from a fresh tarball of the tree into a
# folder the other packaging tests read, as a builder would whose umask is 077, whose clock is
# fourteen hours ahead of UTC and whose language is German: the package must not show any of it.
# The tests are left out (nocheck): the same run of CTest runs them.
set -uo pipefail
source=$1 out=$2
rm -rf "$out" && mkdir -p "$out" || exit 1
log=$out/build.log

locale_env=(LC_ALL=de_DE.UTF-8)
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
  mkdir -p "$out/locale"
  localedef -i de_DE -f UTF-8 "$out/locale/de_DE.UTF-8" 2>"$out/localedef.err" ||
    { echo "cannot build the de_DE.UTF-8 locale:"; cat "$out/localedef.err"; exit 1; }
  locale_env+=(LOCPATH="$out/locale")
fi

if ! (umask 077 && env "${locale_env[@]}" TZ=XYZ-14 DEB_BUILD_OPTIONS="nocheck parallel=4" \
  "$source/scripts/debian-package" "$out/debian") >"$log" 2>&1; then
  echo "scripts/debian-package failed:"; tail -n 40 "$log"; exit 1
fi
ls "$out/debian"
