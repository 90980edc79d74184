#!/usr/bin/env python3
"""The project's version and its changelogs agree: CHANGELOG.md, the release changelog
(data/changelog) and the AppStream release list name the same releases, newest first, with the
same dates; the Debian package's changelog (debian/changelog) packages the newest release, with a
Debian revision, and only releases; each
release in the metainfo has notes; the newest release is the project's version, which the
program prints and the manual page's header gives with the release's date; and CHANGELOG.md keeps
an Unreleased section above it."""
import email.utils
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

source, build, version, program = sys.argv[1:5]
failures = []


def project_changelog():
    with open(f"{source}/CHANGELOG.md", encoding="utf-8") as f:
        return f.read()


def project_releases():
    # "## 1.0.0 - 2026-12-18"; the Unreleased section has no version and is not a release.
    return [(m[1], m[2]) for m in re.finditer(r"^## (\d[^ ]*) - (\d{4}-\d\d-\d\d)\s*$",
                                              project_changelog(), re.M)]


def debian_releases(changelog):
    releases, version = [], None
    with open(f"{source}/{changelog}", encoding="utf-8") as f:
        for line in f:
            if m := re.match(r"^ondel \(([^)]+)\) ", line):
                version = m[1]
            elif m := re.match(r"^ -- .+>  (.+)$", line.rstrip("\n")):
                when = email.utils.parsedate_to_datetime(m[1])
                releases.append((version, when.date().isoformat()))
    return releases


metainfo = ET.parse(f"{build}/org.ondel.Ondel.metainfo.xml").getroot()


def appstream_releases():
    return [(r.get("version"), r.get("date")) for r in metainfo.iterfind("releases/release")]


lists = {
    "CHANGELOG.md": project_releases(),
    "data/changelog": debian_releases("data/changelog"),
    "the metainfo": appstream_releases(),
}
if not lists["CHANGELOG.md"]:
    sys.exit("CHANGELOG.md has no release heading such as '## 1.0.0 - 2026-12-18'")
for name, releases in lists.items():
    if releases != lists["CHANGELOG.md"]:
        failures.append(f"{name} lists {releases}, CHANGELOG.md lists {lists['CHANGELOG.md']}")
newest, date = lists["CHANGELOG.md"][0]
if newest != version:
    failures.append(f"the newest release in CHANGELOG.md is {newest}, the project is {version}")

# Each entry is a revision of the Debian package (1.1.0-1, 1.1.0-2, ...) of a release.
packaged = [v for v, _ in debian_releases("debian/changelog")]
released = {r for r, _ in lists["CHANGELOG.md"]}
if not packaged or "-" not in packaged[0] or packaged[0].rsplit("-", 1)[0] != version:
    failures.append(f"debian/changelog's newest entry is {packaged[:1]}, not a revision of {version}")
if any("-" not in v or v.rsplit("-", 1)[0] not in released for v in packaged):
    failures.append(f"debian/changelog has an entry that is no revision of a release: {packaged}")

for release in metainfo.iterfind("releases/release"):
    if not "".join(release.findtext("description/p", default="")).strip():
        failures.append(f"the metainfo's release {release.get('version')} has no notes")

headings = re.findall(r"^## (.+?)\s*$", project_changelog(), re.M)
if not headings or headings[0] != "Unreleased":
    failures.append(f"CHANGELOG.md's first section is {headings[:1]}, not 'Unreleased'")

with open(f"{build}/ondel.1", encoding="utf-8") as f:
    header = next((line for line in f if line.startswith(".TH ")), "")
expected = f'.TH ONDEL 1 {date} "Ondel {version}" "User Commands"'
if header.strip() != expected:
    failures.append(f"the manual page's header is {header.strip()!r}, not {expected!r}")

env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
printed = subprocess.run([program, "--version"], capture_output=True, text=True, env=env,
                         timeout=60).stdout
if printed != f"ondel {version}\n":
    failures.append(f"ondel --version prints {printed!r}")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
