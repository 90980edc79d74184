#!/usr/bin/env bash
# The packages Packaging.SourcePackage built: a source package that declares what it builds
# with, a binary package that installs under /usr with the modes Debian wants whatever the
# builder's umask, is filed under electronics, depends on the package that ships the X11
# platform plugin Qt loads at run time and on the very Qt ABI it was built against, suggests
# Qt's translations rather than recommending fonts that are there anyway, carries stripped and
# hardened binaries whose debug information lies in the -dbgsym package, and gives lintian
# nothing to say at any level, on the source or the binaries.
set -uo pipefail
dir=$1 build=$2 version=$3 tests=$(cd "$(dirname "$0")" && pwd)
source "$tests/package-lib.sh"
arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fault() { echo "$*"; status=1; }

dsc=$(only_file "$dir" "ondel_*.dsc") || exit 1
deb=$(only_file "$dir" "ondel_*_$arch.deb") || exit 1
dbgsym=$(only_file "$dir" "ondel-dbgsym_*_$arch.deb") || exit 1
changes=$(only_file "$dir" "ondel_*_$arch.changes") || exit 1

# The source package.
[ "$(sed -n 's/^Format: //p' "$dsc")" = "3.0 (quilt)" ] || fault "$(basename "$dsc") is not format 3.0 (quilt)"
debian_version=$(sed -n 's/^Version: //p' "$dsc")
[ "${debian_version%-*}" = "$version" ] ||
  fault "the source package's version $debian_version does not package $version"
[[ $debian_version == *-[0-9]* ]] || fault "the version $debian_version has no Debian revision"
build_depends=$(awk '/^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, ""); print; next }
  on && /^ / { print; next } { on = 0 }' "$dsc" | tr -d '\n')
for needed in 'debhelper-compat (= 13)' qt6-base-private-dev qt6-charts-dev 'libgtest-dev <!nocheck>'; do
  [[ $build_depends == *"$needed"* ]] || fault "Build-Depends lacks $needed: $build_depends"
done
for part in "ondel_$version.orig.tar.gz" "ondel_$debian_version.debian.tar.xz"; do
  [ -f "$dir/$part" ] || fault "no $part beside $(basename "$dsc")"
done

# The binary package's fields.
plugin=$(find /usr/lib -path '*/qt6/plugins/platforms/libqxcb.so' -print -quit)
[ -n "$plugin" ] || { echo "no Qt 6 xcb platform plugin on this machine"; exit 1; }
plugin_package=$(dpkg -S "$plugin" | cut -d: -f1)
depends=$(dpkg-deb -f "$deb" Depends)
names() { tr ',' '\n' <<<"$1" | sed 's/^ *//; s/[ |].*//'; }
names "$depends" | grep -qx "$plugin_package" ||
  fault "Depends does not name $plugin_package, which ships $plugin: $depends"
abi=$(dpkg-query -W -f '${Provides}' libqt6core6 | grep -o 'qt6-base-abi (= [^)]*)')
[ -n "$abi" ] || { echo "libqt6core6 provides no qt6-base-abi here"; exit 1; }
tr ',' '\n' <<<"$depends" | sed 's/^ *//' | grep -qxF "$abi" ||
  fault "Depends does not pin the Qt ABI the package was built against, $abi: $depends"
recommends=$(dpkg-deb -f "$deb" Recommends)
names "$recommends" | grep -qx fonts-dejavu-core &&
  fault "Recommends names fonts-dejavu-core, which fontconfig's configuration already depends on"
names "$(dpkg-deb -f "$deb" Suggests)" | grep -qx qt6-translations-l10n ||
  fault "Suggests does not name qt6-translations-l10n: '$(dpkg-deb -f "$deb" Suggests)'"
names "$recommends" | grep -qx qt6-translations-l10n &&
  fault "qt6-translations-l10n is recommended, not suggested"
section=$(dpkg-deb -f "$deb" Section)
[ "$section" = electronics ] || fault "the package's Section is '$section', not electronics"

# The binary package's files: what it holds, and modes that are Debian's whatever the umask.
dpkg-deb -c "$deb" >"$work/contents"
module=./usr/lib/$multiarch/ondel/chart.so
for f in ./usr/bin/ondel "$module" ./usr/share/ondel/Ondel.uir \
  ./usr/share/applications/org.ondel.Ondel.desktop ./usr/share/metainfo/org.ondel.Ondel.metainfo.xml \
  ./usr/share/doc/ondel/changelog.gz ./usr/share/doc/ondel/changelog.Debian.gz \
  ./usr/share/doc/ondel/copyright ./usr/share/man/man1/ondel.1.gz; do
  awk '{ print $6 }' "$work/contents" | grep -qxF -- "$f" || fault "$f is not in the package"
done
awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { print "a folder is " $1 ": " $6 }
  $1 ~ /^-/ && $6 != "./usr/bin/ondel" && $1 != "-rw-r--r--" { print "a file is " $1 ": " $6 }
  $6 == "./usr/bin/ondel" && $1 != "-rwxr-xr-x" { print "the program is " $1 }
  $2 != "root/root" { print "owned by " $2 ": " $6 }' "$work/contents" >"$work/modes"
[ -s "$work/modes" ] && fault "$(cat "$work/modes")"

homepage=$(dpkg-deb -f "$deb" Homepage)
dpkg-deb -x "$deb" "$work/root"
metainfo_homepage=$(sed -n 's:.*<url type="homepage">\(.*\)</url>.*:\1:p' \
  "$work/root/usr/share/metainfo/org.ondel.Ondel.metainfo.xml")
if [ -z "$homepage" ] || [ "$homepage" != "$metainfo_homepage" ]; then
  fault "the package's Homepage '$homepage' is not the metainfo's '$metainfo_homepage'"
fi

# Stripped, hardened, and each with its debug information in the -dbgsym package.
dpkg-deb -x "$dbgsym" "$work/dbgsym"
for binary in "$work/root/usr/bin/ondel" "$work/root/$module"; do
  readelf -S -W "$binary" | grep -q '\.debug_info' && fault "$binary is not stripped"
  id=$(readelf -n "$binary" | sed -n 's/^ *Build ID: //p')
  debug=$work/dbgsym/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
  [ -n "$id" ] && [ -f "$debug" ] ||
    fault "the -dbgsym package has no debug file for $(basename "$binary") (build id '$id')"
done
python3 "$tests/release-hardening.py" - "$work/root/usr/bin/ondel" "$work/root/$module" ||
  fault "the packaged binaries lack a hardening mark"

# Infos, pedantic and experimental tags count too; overrides carry their reason in the package.
if ! lintian --pedantic --info --display-experimental --fail-on error,warning,info,pedantic,experimental \
  "$changes" >"$work/lintian" 2>&1; then
  fault "lintian reports on $(basename "$changes"):"$'\n'"$(grep -E '^[EWIPX]: ' "$work/lintian")"
fi
exit $status
