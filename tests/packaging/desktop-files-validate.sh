#!/usr/bin/env bash
# The desktop entry passes its validator with nothing to say and has what a desktop shows
# beyond it; the metainfo likewise (metainfo-validate.py).
set -uo pipefail
desktop=$1 metainfo=$2
shift 2 # the shipped translations follow
status=0

# desktop-file-validate exits 0 on warnings and prints them, so any output fails.
out=$(desktop-file-validate "$desktop" 2>&1)
if [ $? -ne 0 ] || [ -n "$out" ]; then
  echo "desktop-file-validate $(basename "$desktop"):"; echo "$out"; status=1
fi

# What the validator does not ask for: the launcher's feedback while the program starts, and
# the German texts a desktop shows in a German session.
for key in 'StartupNotify=true' 'Name\[de\]=' 'GenericName\[de\]=' 'Comment\[de\]=' 'Keywords\[de\]='; do
  grep -q "^$key" "$desktop" || { echo "$(basename "$desktop") has no line ${key//\\/}"; status=1; }
done

python3 "$(dirname "$0")/metainfo-validate.py" "$metainfo" "$@" || status=1
exit $status
