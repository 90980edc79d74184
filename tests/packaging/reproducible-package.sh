#!/usr/bin/env bash
# The package workflow run on a fresh copy of the tree at another path, whose files carry other
# times, under umask 022, in UTC and the C locale, with SOURCE_DATE_EPOCH unset, makes the same
# packages byte for byte as Packaging.SourcePackage made under umask 077, fourteen hours ahead
# and in German: the source package (.dsc, its tarballs), the .deb and its -dbgsym.
set -uo pipefail
source=$1 first=$2 tests=$(cd "$(dirname "$0")" && pwd)
source "$tests/package-lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The tracked files where the tree is a clone; everything but build trees otherwise.
copy_tree() {
  mkdir -p "$2"
  if git -C "$1" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$1" ls-files -z --cached --others --exclude-standard |
      (cd "$1" && xargs -0 cp --parents -t "$2" 2>/dev/null)
  else
    tar -C "$1" --exclude=./build -cf - . | tar -C "$2" -xf -
  fi
}

tree=$work/elsewhere/ondel-src
(umask 022 && copy_tree "$source" "$tree") || { echo "cannot copy $source to $tree"; exit 1; }
find "$tree" -exec touch -h -d '2001-02-03 04:05:06' {} +
if ! (cd "$tree" && umask 022 && env -u SOURCE_DATE_EPOCH -u LOCPATH LC_ALL=C.UTF-8 TZ=UTC \
  DEB_BUILD_OPTIONS="nocheck parallel=2" cmake --workflow --preset package) >"$tree.log" 2>&1; then
  echo "the package workflow failed in $tree:"; tail -n 40 "$tree.log"; exit 1
fi
second=$tree/build/package

status=0
for pattern in "ondel_*.dsc" "ondel_*.orig.tar.gz" "ondel_*.debian.tar.xz" "ondel_*.deb" "ondel-dbgsym_*.deb"; do
  one=$(only_file "$first" "$pattern") && two=$(only_file "$second" "$pattern") || { status=1; continue; }
  if cmp -s "$one" "$two"; then
    echo "both builds made $(basename "$one"), $(stat -c %s "$one") bytes, the same"
    continue
  fi
  status=1
  echo "the two builds' $(basename "$one") differ: $(cmp -l "$one" "$two" | wc -l) bytes"
  case $one in
    *.deb)
      for deb in "$one" "$two"; do mkdir -p "$deb.x" && dpkg-deb -R "$deb" "$deb.x"; done
      diff -r "$one.x" "$two.x" | head -n 20
      rm -rf "$one.x" "$two.x"
      ;;
    *.tar.*) diff <(tar -tvaf "$one") <(tar -tvaf "$two") | head -n 20 ;;
    *) diff "$one" "$two" | head -n 20 ;;
  esac
done
exit $status
