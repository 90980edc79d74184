"""Drives the Design window through the accessibility bus only: opens it with the
calculator's Design button, reads its values, chooses another series through its
list's item, sets a tolerance's text, and reads the values that follow. Prints
one "ok: ..." or "FAIL: ..." line per check and exits non-zero when any failed.

Created file argv[1] says that the client has joined the bus and the program may
start (see atspi-chart.py for why the order matters)."""
import os
import sys

import pyatspi

from atspi_client import (WAIT, application, bus_launcher_owned, failed, find, poll,
                         report, text_of, wait_for)

def readout(root, name):
    return find(root, lambda n: n.name == name and n.getRole() != pyatspi.ROLE_LABEL)


def shows(root, name, text):
    """Waits for the read-out named name to show text, then reports it."""
    node = readout(root, name)
    seen = poll(lambda: text if node is not None and text_of(node) == text else None)
    report(seen == text, "\"%s\" reads %s" % (name, text),
           text_of(node) if node is not None else "(no such object)")


announced = []


def on_event(event):
    try:
        announced.append((event.source.name, text_of(event.source)))
    except Exception:  # the object went away, or has no text
        return


# Subscribing starts the accessibility bus, which the program joins as it starts.
pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name")
wait_for("the accessibility bus's launcher", bus_launcher_owned)
with open(sys.argv[1] + ".part", "w"):
    pass
os.rename(sys.argv[1] + ".part", sys.argv[1])

app = wait_for("the program on the accessibility bus", application, 3 * WAIT)
button = wait_for("the Design button",
                  lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                               and n.name == "Design"))
button.queryAction().doAction(0)
window = wait_for("the Design window",
                  lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_FRAME
                               and n.name == "Ondel — Circuit Design"))

for name, text in (("Characteristic impedance", "31.6228 Ω"), ("Circuit Q", "31.6228"),
                   ("Bandwidth", "159.155 Hz"), ("Dynamic resistance in parallel", "1 kΩ"),
                   ("Standard capacitance below", "22 µF"),
                   ("Frequency error with the capacitance below", "+7.30 %"),
                   ("Frequency error with the capacitance above", "−3.14 %"),
                   ("Lowest resonant frequency", "4.68306 kHz")):
    shows(window, name, text)

series = find(window, lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX and n.name == "Series")
e24 = find(series, lambda n: n.name == "E24") if series is not None else None
report(e24 is not None, "the list \"Series\" offers E24")
if e24 is not None:
    del announced[:]
    e24.queryAction().doAction(0)
    shows(window, "Standard capacitance below", "24 µF")
    heard = poll(lambda: True if ("Standard capacitance below", "24 µF") in announced else None)
    report(heard is not None, "the new standard capacitance is announced with its unit",
           announced)
    shows(window, "Resonant frequency with the capacitance below", "1.02734 kHz")
    shows(window, "Frequency error with the capacitance below", "+2.73 %")

tolerance = find(window, lambda n: n.getRole() == pyatspi.ROLE_TEXT
                 and n.name == "Inductance tolerance")
report(tolerance is not None, "the input \"Inductance tolerance\" is there")
if tolerance is not None:
    tolerance.queryEditableText().setTextContents("20")
    shows(window, "Lowest resonant frequency", "4.48369 kHz")
    shows(window, "Highest resonant frequency", "5.77316 kHz")
    tolerance.queryEditableText().setTextContents("100")
    refused = poll(lambda: find(tolerance, lambda n: n.name == "Refused input"))
    report(refused is not None and "below 100" in refused.description,
           "a tolerance of 100 is refused, saying why",
           refused.description if refused is not None else "")
    # Refused, the text is never used: the input holds the value it had before this
    # edit began, as the calculator's inputs do, and the figures follow it.
    shows(window, "Lowest resonant frequency", "4.68306 kHz")
    shows(window, "Highest resonant frequency", "5.44299 kHz")

sys.exit(1 if failed() else 0)
