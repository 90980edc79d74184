#!/usr/bin/env bash
# Each committed PNG icon is a rendering of the scalable one at its size.
set -uo pipefail
icons=$1
id=org.ondel.Ondel
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
for size in 16 24 32 48 64 128 256; do
  png=$icons/hicolor/${size}x${size}/apps/$id.png
  rsvg-convert --width "$size" --height "$size" "$icons/hicolor/scalable/apps/$id.svg" --output "$tmp/$size.png" || exit 1
  # A little fuzz absorbs anti-aliasing differences between renderer versions.
  if ! differing=$(compare -metric AE -fuzz 3% "$png" "$tmp/$size.png" null: 2>&1); then
    echo "${size}x${size}: $differing pixels differ from the SVG; run data/icons/render-png"; status=1
  fi
done
exit $status
