#!/usr/bin/env bash
# The package workflow, run twice from fresh copies of the tree at different paths whose files
# carry different times, and with SOURCE_DATE_EPOCH unset, makes the same .deb byte for byte.
set -uo pipefail
source=$1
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

trees=("$work/one/ondel" "$work/two/elsewhere/ondel-src")
for tree in "${trees[@]}"; do
  copy_tree "$source" "$tree" || { echo "cannot copy $source to $tree"; exit 1; }
done
find "${trees[0]}" -exec touch -h -d '2001-02-03 04:05:06' {} +

for tree in "${trees[@]}"; do
  if ! (cd "$tree" && env -u SOURCE_DATE_EPOCH CMAKE_BUILD_PARALLEL_LEVEL=4 \
    cmake --workflow --preset package) >"$tree.log" 2>&1; then
    echo "the package workflow failed in $tree:"; tail -n 40 "$tree.log"; exit 1
  fi
done

debs=()
for tree in "${trees[@]}"; do
  found=("$tree"/build/package/ondel_*.deb)
  [ -f "${found[0]}" ] || { echo "no package in $tree/build/package"; exit 1; }
  debs+=("${found[0]}")
done
if cmp -s "${debs[0]}" "${debs[1]}"; then
  echo "both builds made $(basename "${debs[0]}"), $(stat -c %s "${debs[0]}") bytes, the same"
  exit 0
fi
echo "the two packages differ:"
cmp -l "${debs[0]}" "${debs[1]}" | wc -l | sed 's/$/ bytes differ/'
for deb in "${debs[@]}"; do
  mkdir -p "$deb.x" && dpkg-deb -R "$deb" "$deb.x"
done
diff -r "${debs[0]}.x" "${debs[1]}.x" | head -n 20
exit 1
