#!/usr/bin/env python3
"""The build that scripts/run makes takes Debian's hardening flags, and a binary built with them,
or by the Debian package's build, carries every mark of them: position independence, read-only
relocations bound at start, the stack protector and fortified library calls. The chart module,
given after the program, carries each but the last: none of its calls is one that fortifying
checks, which lintian's hardening tags would name. Given "-" for the source tree, only the
binaries are checked (the package's, whose flags debhelper gives)."""
import json
import re
import subprocess
import sys

source, program, modules = sys.argv[1], sys.argv[2], sys.argv[3:]
failures = []


def preset_cache(presets, name):
    # A preset's own variables win over those it inherits, as CMake resolves them.
    preset = presets[name]
    parents = preset.get("inherits", [])
    cache = {}
    for parent in reversed([parents] if isinstance(parents, str) else parents):
        cache.update(preset_cache(presets, parent))
    cache.update(preset.get("cacheVariables", {}))
    return cache


if source != "-":
    with open(f"{source}/CMakePresets.json", encoding="utf-8") as f:
        presets = {p["name"]: p for p in json.load(f)["configurePresets"]}
    release = preset_cache(presets, "release")
    if release.get("ONDEL_HARDENING") != "ON":
        failures.append(f"the release preset does not set ONDEL_HARDENING=ON: {release}")


def readelf(binary, *args):
    return subprocess.run(["readelf", "-W", *args, binary], check=True, capture_output=True,
                          text=True).stdout


for binary in [program, *modules]:
    if not re.search(r"^\s*Type:\s+DYN\b", readelf(binary, "-h"), re.M):
        failures.append(f"{binary} is not position-independent")
    if "GNU_RELRO" not in readelf(binary, "-l"):
        failures.append(f"{binary} has no read-only relocations (GNU_RELRO)")
    dynamic = readelf(binary, "-d")
    if not re.search(r"\(FLAGS\).*\bBIND_NOW\b|\(FLAGS_1\).*\bNOW\b", dynamic):
        failures.append(f"{binary} is not bound at start (no BIND_NOW)")
    symbols = readelf(binary, "--dyn-syms")
    if "__stack_chk_fail" not in symbols:
        failures.append(f"{binary} has no stack protector (__stack_chk_fail)")
    if binary == program and not re.search(r"\b__(?!stack_chk)\w+_chk\b", symbols):
        failures.append(f"{binary} calls no fortified function (_FORTIFY_SOURCE)")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
