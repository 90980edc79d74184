#!/usr/bin/env bash
# Builds the Debian package into a temporary directory: it installs under /usr and depends on
# the package that ships the X11 platform plugin, which Qt loads at run time.
set -uo pipefail
build=$1 version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
deb=$out/ondel_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "no $(basename "$deb")"; ls "$out"; exit 1; }

status=0
plugin=$(find /usr/lib -path '*/qt6/plugins/platforms/libqxcb.so' -print -quit)
[ -n "$plugin" ] || { echo "no Qt 6 xcb platform plugin on this machine"; exit 1; }
plugin_package=$(dpkg -S "$plugin" | cut -d: -f1)
depends=$(dpkg-deb -f "$deb" Depends)
if ! tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ |].*//' | grep -qx "$plugin_package"; then
  echo "Depends does not name $plugin_package, which ships $plugin: $depends"; status=1
fi

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/ondel ./usr/share/ondel/Ondel.uir ./usr/share/applications/org.ondel.Ondel.desktop; do
  grep -qx -- "$f" <<<"$contents" || { echo "$f is not in the package"; status=1; }
done
exit $status
