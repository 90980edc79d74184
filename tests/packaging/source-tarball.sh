#!/usr/bin/env bash
# The source tarball holds the tree under ondel-<version>/, with the files a build needs and
# without version control or build trees, and the tree it unpacks to configures.
set -uo pipefail
build=$1 version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build/CPackSourceConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
if grep -qi 'warning' "$out/cpack.log"; then
  echo "cpack warns:"; cat "$out/cpack.log"; exit 1
fi
tarball=$out/ondel-$version.tar.gz
[ -f "$tarball" ] || { echo "no $(basename "$tarball")"; ls "$out"; exit 1; }
listing=$(tar -tzf "$tarball")
status=0
outside=$(grep -v "^ondel-$version/" <<<"$listing" | head -n 3)
[ -z "$outside" ] || { echo "entries outside ondel-$version/: $outside"; status=1; }
for f in CMakeLists.txt CMakePresets.json CHANGELOG.md LICENSE ui/Ondel.uir data/changelog \
  docs/ondel.1.in .gitignore; do
  grep -qx -- "ondel-$version/$f" <<<"$listing" || { echo "$f is not in the tarball"; status=1; }
done
unwanted=$(grep -E "^ondel-$version/(.*/)?(\.git(/|$)|build/)" <<<"$listing" | head -n 3)
[ -z "$unwanted" ] || { echo "the tarball holds: $unwanted"; status=1; }
[ $status -eq 0 ] || exit 1
tar -C "$out" -xzf "$tarball"
if ! (cd "$out/ondel-$version" && cmake --preset release) >"$out/configure.log" 2>&1; then
  echo "the unpacked tarball does not configure:"; tail -n 20 "$out/configure.log"; exit 1
fi
