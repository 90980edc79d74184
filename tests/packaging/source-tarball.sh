#!/usr/bin/env bash
# scripts/source-tarball writes the tree under ondel-<version>/, with the files a build needs,
# without version control, build trees or the Debian packaging, every file readable by all
# and dated the release; and the tree it unpacks to configures.
set -uo pipefail
source=$1 version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

env -u SOURCE_DATE_EPOCH "$source/scripts/source-tarball" "$out" >"$out/tarball.log" 2>&1 || { cat "$out/tarball.log"; exit 1; }
tarball=$out/ondel-$version.tar.gz
[ -f "$tarball" ] || { echo "no $(basename "$tarball")"; ls "$out"; exit 1; }
listing=$(tar -tzf "$tarball")
status=0
outside=$(grep -v "^ondel-$version/" <<<"$listing" | head -n 3)
[ -z "$outside" ] || { echo "entries outside ondel-$version/: $outside"; status=1; }
for f in CMakeLists.txt CMakePresets.json CHANGELOG.md LICENSE ui/Ondel.uir data/changelog \
  docs/ondel.1.in .gitignore scripts/source-tarball; do
  grep -qx -- "ondel-$version/$f" <<<"$listing" || { echo "$f is not in the tarball"; status=1; }
done
unwanted=$(grep -E "^ondel-$version/(.*/)?(\.git(/|$)|build/|__pycache__/)|^ondel-$version/debian/" <<<"$listing" | head -n 3)
[ -z "$unwanted" ] || { echo "the tarball holds: $unwanted"; status=1; }
released=$(date -u -d "@$(dpkg-parsechangelog -l "$source/data/changelog" -S Timestamp)" '+%F %R')
odd=$(TZ=UTC tar -tvzf "$tarball" | awk -v when="$released" '
  ($1 != "-rw-r--r--" && $1 != "-rwxr-xr-x") || $2 != "0/0" || $4 " " $5 != when { print; n++ } n == 3 { exit }')
[ -z "$odd" ] || { echo "entries not owned by root, readable by all and dated $released:"; echo "$odd"; status=1; }
[ $status -eq 0 ] || exit 1
tar -C "$out" -xzf "$tarball"
if ! (cd "$out/ondel-$version" && env -u SOURCE_DATE_EPOCH cmake --preset release) >"$out/configure.log" 2>&1; then
  echo "the unpacked tarball does not configure:"; tail -n 20 "$out/configure.log"; exit 1
fi
