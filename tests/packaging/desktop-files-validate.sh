#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass their validators with no warning, and the
# newest release in the metainfo is the program's version.
set -uo pipefail
data=$1 version=$2
id=org.ondel.Ondel
status=0

# desktop-file-validate exits 0 on warnings and prints them, so any output fails.
out=$(desktop-file-validate "$data/$id.desktop" 2>&1)
if [ $? -ne 0 ] || [ -n "$out" ]; then
  echo "desktop-file-validate $id.desktop:"; echo "$out"; status=1
fi

if ! appstreamcli validate --no-net --explain "$data/$id.metainfo.xml"; then
  status=1
fi

newest=$(grep -o '<release [^>]*version="[^"]*"' "$data/$id.metainfo.xml" | head -n1 | sed 's/.*version="//; s/"$//')
if [ "$newest" != "$version" ]; then
  echo "newest release in $id.metainfo.xml is '$newest', the program is $version"; status=1
fi
exit $status
