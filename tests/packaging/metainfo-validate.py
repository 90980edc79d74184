#!/usr/bin/env python3
"""The metainfo passes appstreamcli's pedantic validation, with the network where the machine has
one. Only these may be reported: with the network, the placeholder addresses on the project's
domain as unreachable (the README tells packagers to fill them in), and the two notes below.
It also has what a software centre shows and the validator does not ask for, among it each
shipped translation (the .ts files given after the metainfo) under <languages> with the share of
its texts that is finished, and no <translation>, which would send a software centre looking for
.qm files the program does not install."""
import math
import os
import socket
import subprocess
import sys
import xml.etree.ElementTree as ET

import yaml

metainfo, translations = sys.argv[1], sys.argv[2:]
PLACEHOLDER = "https://ondel.org/"


def network_on():
    # A public name that resolves means appstreamcli can reach the addresses it checks.
    try:
        socket.getaddrinfo("www.debian.org", 443)
        return True
    except OSError:
        return False


def accepted(issue):
    tag, hint = issue.get("tag"), str(issue.get("hint", ""))
    if tag in ("url-not-reachable", "screenshot-image-not-found"):
        return hint.startswith(PLACEHOLDER)
    # The id keeps the reverse-DNS form of the desktop file, the icon and the windows'
    # desktop-file name, org.ondel.Ondel, which a lower-case id would rename with it.
    if tag == "cid-contains-uppercase-letter":
        return True
    # Debian 12's AppStream (0.16) predates <developer>, which replaces <developer_name>.
    return tag == "unknown-tag" and hint == "developer"


net = network_on()
print("the network is on: the addresses are checked" if net else "no network: --no-net")
command = ["appstreamcli", "validate", "--pedantic", "--format", "yaml", "--no-color", metainfo]
if not net:
    command.insert(2, "--no-net")
run = subprocess.run(command, capture_output=True, text=True)
try:
    report = yaml.safe_load(run.stdout) or {}
except yaml.YAMLError as e:
    sys.exit(f"appstreamcli's report is not YAML ({e}):\n{run.stdout}{run.stderr}")
if "Validator" not in report:
    sys.exit(f"appstreamcli gave no report (status {run.returncode}):\n{run.stdout}{run.stderr}")
status = 0
for issue in report.get("Issues") or []:
    verdict = "accepted" if accepted(issue) else "FAULT"
    print(f"{verdict}: {issue.get('severity')} {issue.get('tag')} line {issue.get('line')}: "
          f"{issue.get('hint', '')}")
    status |= verdict == "FAULT"

# What a software centre shows that the validator does not ask for.
root = ET.parse(metainfo).getroot()
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
wanted = {
    "a developer with an id and a name": root.find("developer[@id]/name") is not None,
    "a bug tracker": root.find("url[@type='bugtracker']") is not None,
    "a German summary": any(e.get(LANG) == "de" for e in root.iterfind("summary")),
    "a German description": any(e.get(LANG) == "de" for e in root.iterfind("description/p")),
}
for what, present in wanted.items():
    if not present:
        print(f"the metainfo lacks {what}")
        status = 1


def finished_share(ts):
    # Texts the program no longer has (vanished, obsolete) do not count; unfinished ones are
    # not done. Rounded down, so that only a finished translation says 100.
    kinds = [m.find("translation").get("type") for m in ET.parse(ts).getroot().iter("message")]
    counted = [k for k in kinds if k not in ("vanished", "obsolete")]
    return math.floor(100 * sum(k != "unfinished" for k in counted) / len(counted))


expected = {os.path.basename(ts)[len("ondel_"):-len(".ts")]: finished_share(ts) for ts in translations}
listed = {lang.text: int(lang.get("percentage", "-1")) for lang in root.iterfind("languages/lang")}
if not expected:
    sys.exit("no translation was given to compare the metainfo's languages with")
if listed != expected:
    print(f"the metainfo's languages are {listed}, the shipped translations {expected}")
    status = 1
if root.find("translation") is not None:
    print("the metainfo names a translation file, but the translations are built into the program")
    status = 1
sys.exit(status)
