#!/usr/bin/env bash
# The desktop entry passes its validator with nothing to say, and the metainfo its own.
set -uo pipefail
desktop=$1 metainfo=$2
status=0

# desktop-file-validate exits 0 on warnings and prints them, so any output fails.
out=$(desktop-file-validate "$desktop" 2>&1)
if [ $? -ne 0 ] || [ -n "$out" ]; then
  echo "desktop-file-validate $(basename "$desktop"):"; echo "$out"; status=1
fi

python3 "$(dirname "$0")/metainfo-validate.py" "$metainfo" || status=1
exit $status
