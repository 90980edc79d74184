#!/usr/bin/env python3
"""scripts/install-deps installs everything the source package's Build-Depends name: its "run"
and "package" sets together hold each package of debian/control's Build-Depends, whatever its
version or build profile."""
import re
import sys

source = sys.argv[1]


def install_set(text, name):
    match = re.search(rf"^{name}=\((.*?)\)", text, re.M | re.S)
    if not match:
        sys.exit(f"scripts/install-deps has no set {name}")
    words = re.sub(r"#.*", "", match[1]).split()
    return set(words)


with open(f"{source}/scripts/install-deps", encoding="utf-8") as f:
    script = f.read()
installed = install_set(script, "run") | install_set(script, "package")

with open(f"{source}/debian/control", encoding="utf-8") as f:
    control = f.read()
field = re.search(r"^Build-Depends:(.*?)(?=^\S)", control, re.M | re.S)
if not field:
    sys.exit("debian/control has no Build-Depends")
needed = set()
for relation in field[1].split(","):
    for alternative in relation.split("|")[:1]:
        # "name (>= 1.0) <!nocheck>": the name alone.
        name = re.sub(r"[(<\[].*", "", alternative).strip()
        if name:
            needed.add(name.split(":")[0])
# debhelper-compat is a virtual package debhelper provides.
needed = {"debhelper" if n == "debhelper-compat" else n for n in needed}
missing = sorted(needed - installed)
if missing:
    print(f"Build-Depends names what scripts/install-deps run package does not install: {missing}")
    sys.exit(1)
print(f"scripts/install-deps run package installs all {len(needed)} Build-Depends")
