"""Drives the Design window through the accessibility bus: opens it with the
calculator's Design button, reads its values and the circuit they are of, chooses
another series through its list's item, sets a tolerance's text, and reads the
values that follow; a read-out focused through its action explains itself on the
menu key, as the calculator's do, and an input edited in the calculator makes the
window's read-outs say they are out of date until Calculate. Prints one "ok: ..."
or "FAIL: ..." line per check and exits non-zero when any failed.

Created file argv[1] says that the client has joined the bus and the program may
start (see atspi-chart.py for why the order matters)."""
import os
import subprocess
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

circuit = find(window, lambda n: n.name.startswith("Circuit: "))
report(circuit is not None and circuit.name.replace("\u00a0", " ")
       == "Circuit: R = 1 Ω, L = 1 mH, C = 1 µF, F = 1 kHz",
       "the window names the circuit its values are of",
       circuit.name if circuit is not None else "(no such object)")


def key(*keys, window_title="Ondel — Circuit Design"):
    """Real keys, in the window of that title, as a user presses them; none: it is made
    active."""
    title = "^%s$" % window_title
    ids = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", title],
                         capture_output=True, text=True, timeout=WAIT).stdout.split()
    subprocess.run(["xdotool", "windowfocus", "--sync", ids[0]], timeout=WAIT, check=True)
    if keys:
        subprocess.run(["xdotool", "key", "--delay", "30"] + list(keys), timeout=WAIT,
                       check=True)


def box_named(title):
    return find(app, lambda n: n.name == title and n.getRole() in (
        pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT, pyatspi.ROLE_FRAME))


impedance = readout(window, "Characteristic impedance")
if impedance is not None:
    if tolerance is not None:
        tolerance.queryEditableText().setTextContents("10")
    action = impedance.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    report("SetFocus" in names, "a Design read-out can be focused through its action", names)
    key()
    action.doAction(names.index("SetFocus"))
    focused = poll(lambda: True if impedance.getState().contains(pyatspi.STATE_FOCUSED)
                   else None)
    report(focused is not None, "the read-out takes the focus")
    key("Menu")
    box = poll(lambda: box_named("Characteristic Impedance"))
    said = find(box, lambda n: "√(L / C)" in n.name) if box is not None else None
    report(said is not None, "the menu key on it opens its help, with its formula")
    if box is not None:
        key("Return", window_title="Characteristic Impedance")
        report(poll(lambda: True if box_named("Characteristic Impedance") is None else None)
               is not None, "Enter dismisses the help")

calculator = find(app, lambda n: n.getRole() == pyatspi.ROLE_FRAME
                  and n.name == "Ondel — Resonant Circuit Calculator")
resistance = find(calculator, lambda n: n.getRole() == pyatspi.ROLE_TEXT
                  and n.name == "Resistance") if calculator is not None else None
calculate = find(calculator, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                 and n.name == "Calculate") if calculator is not None else None
if impedance is not None and resistance is not None and calculate is not None:
    resistance.queryEditableText().setTextContents("2")
    stale = poll(lambda: True if impedance.description.startswith("Out of date:") else None)
    report(stale is not None, "an edit in the calculator puts the read-outs out of date",
           impedance.description)
    calculate.queryAction().doAction(0)
    fresh = poll(lambda: True if not impedance.description.startswith("Out of date:") else None)
    report(fresh is not None, "Calculate brings them up to date", impedance.description)
    shows(window, "Circuit Q", "15.8114")

sys.exit(1 if failed() else 0)
