#!/usr/bin/env bash
# Installs the build tree into a temporary prefix under umask 077: every desktop file is there,
# every folder the install makes is searchable and every file readable by all, and the installed
# program starts with its layout from share/ondel and fails cleanly without it.
set -uo pipefail
build=$1
id=org.ondel.Ondel
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT

prefix=$top/usr
(umask 077 && cmake --install "$build" --prefix "$prefix") >"$top/install.log" 2>&1 ||
  { cat "$top/install.log"; exit 1; }
modes=$(find "$prefix" \( \( -type d ! -perm -0755 \) -o \( -type f ! -perm -0644 \) \) -printf '%m %P\n')
[ -z "$modes" ] || { echo "the install follows the umask:"; echo "$modes"; exit 1; }

# The chart module lies where Debian keeps a program's private libraries.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
expected=(bin/ondel lib/$multiarch/ondel/chart.so share/ondel/Ondel.uir share/man/man1/ondel.1
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg)
for size in 16 24 32 48 64 128 256; do
  expected+=(share/icons/hicolor/${size}x${size}/apps/$id.png)
done
status=0
for f in "${expected[@]}"; do
  [ -f "$prefix/$f" ] || { echo "not installed: $f"; status=1; }
done
[ -x "$prefix/bin/ondel" ] || { echo "bin/ondel is not executable"; status=1; }
[ $status -eq 0 ] || exit 1

export QT_QPA_PLATFORM=offscreen
# Nothing lies beside the installed program: it can only have found share/ondel/Ondel.uir.
timeout 3 "$prefix/bin/ondel" >/dev/null 2>"$prefix/run.err"
rc=$?
if [ $rc -ne 124 ]; then
  echo "the installed program ended with status $rc instead of running:"; cat "$prefix/run.err"; exit 1
fi

rm "$prefix/share/ondel/Ondel.uir"
timeout 3 "$prefix/bin/ondel" >/dev/null 2>"$prefix/run.err"
rc=$?
if [ $rc -ne 255 ] || [ "$(wc -l <"$prefix/run.err")" -ne 1 ] || ! grep -q 'Ondel\.uir' "$prefix/run.err"; then
  echo "without its layout the installed program ended with status $rc (255 expected) and said:"
  cat "$prefix/run.err"; exit 1
fi
