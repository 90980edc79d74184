#!/usr/bin/env bash
# Builds the Debian package into a temporary directory: it installs under /usr, is filed under
# electronics, depends on the package that ships the X11 platform plugin, which Qt loads at run
# time, carries the documentation Debian asks for and has no lintian error or warning. The
# hardening flags are checked by CI on the package preset's build, which is the one that has them.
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
for f in ./usr/bin/ondel "./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/ondel/chart.so" \
  ./usr/share/ondel/Ondel.uir ./usr/share/applications/org.ondel.Ondel.desktop \
  ./usr/share/doc/ondel/changelog.gz ./usr/share/doc/ondel/copyright ./usr/share/man/man1/ondel.1.gz; do
  grep -qx -- "$f" <<<"$contents" || { echo "$f is not in the package"; status=1; }
done

homepage=$(dpkg-deb -f "$deb" Homepage)
metainfo_homepage=$(sed -n 's:.*<url type="homepage">\(.*\)</url>.*:\1:p' "$build/org.ondel.Ondel.metainfo.xml")
if [ -z "$homepage" ] || [ "$homepage" != "$metainfo_homepage" ]; then
  echo "the package's Homepage '$homepage' is not the metainfo's '$metainfo_homepage'"; status=1
fi

section=$(dpkg-deb -f "$deb" Section)
[ "$section" = electronics ] || { echo "the package's Section is '$section', not electronics"; status=1; }

if ! lintian --pedantic --fail-on error,warning "$deb" 2>"$out/lintian.err"; then
  echo "lintian reports errors or warnings on $(basename "$deb")"; cat "$out/lintian.err"; status=1
fi
exit $status
