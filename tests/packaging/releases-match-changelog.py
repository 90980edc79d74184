#!/usr/bin/env python3
"""The project's changelog, the Debian package's changelog and the AppStream release list name
the same releases, newest first, with the same dates."""
import email.utils
import re
import sys
import xml.etree.ElementTree as ET

source, data = sys.argv[1], sys.argv[2]


def project_releases():
    # "## 1.0.0 - 2026-12-18"; the Unreleased section has no version and is not a release.
    with open(f"{source}/CHANGELOG.md", encoding="utf-8") as f:
        return [(m[1], m[2]) for m in re.finditer(r"^## (\d[^ ]*) - (\d{4}-\d\d-\d\d)\s*$", f.read(), re.M)]


def debian_releases():
    releases, version = [], None
    with open(f"{data}/changelog", encoding="utf-8") as f:
        for line in f:
            if m := re.match(r"^ondel \(([^)]+)\) ", line):
                version = m[1]
            elif m := re.match(r"^ -- .+>  (.+)$", line.rstrip("\n")):
                when = email.utils.parsedate_to_datetime(m[1])
                releases.append((version, when.date().isoformat()))
    return releases


def appstream_releases():
    root = ET.parse(f"{data}/org.ondel.Ondel.metainfo.xml").getroot()
    return [(r.get("version"), r.get("date")) for r in root.iterfind("releases/release")]


lists = {
    "CHANGELOG.md": project_releases(),
    "data/changelog": debian_releases(),
    "data/org.ondel.Ondel.metainfo.xml": appstream_releases(),
}
if not lists["CHANGELOG.md"]:
    sys.exit("CHANGELOG.md has no release heading such as '## 1.0.0 - 2026-12-18'")
status = 0
for name, releases in lists.items():
    if releases != lists["CHANGELOG.md"]:
        print(f"{name} lists {releases}, CHANGELOG.md lists {lists['CHANGELOG.md']}")
        status = 1
sys.exit(status)
