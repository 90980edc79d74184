"""Drives the calculator through the accessibility interface alone, as a screen
reader or an automation client does: run inside a private D-Bus session, with
DISPLAY set to a running X server; argv[1] is the program."""
import os
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from atspi_client import WAIT, poll, text_of  # noqa: E402

CALC_TITLE = "Ondel — Resonant Circuit Calculator"
CHART_TITLE = "Ondel — Reactance Chart"

passed = 0
failed = 0


def check(what, ok, seen=None):
    global passed, failed
    if ok:
        passed += 1
        print("ok: %s" % what + ("" if seen is None else " (%s)" % seen))
    else:
        failed += 1
        print("FAIL: %s" % what + ("" if seen is None else ": saw %r" % (seen,)), file=sys.stderr)


def check_eq(what, seen, expected):
    check(what if seen == expected else "%s: expected %r" % (what, expected), seen == expected,
          seen)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, name, role=None):
    for node in descendants(root):
        if node.name == name and (role is None or node.getRoleName() == role):
            return node
    return None


def find_result(root, name):
    """The read-out named name, not the caption of the same name beside it."""
    for node in descendants(root):
        if node.name == name:
            try:
                node.queryText()
            except NotImplementedError:
                continue
            return node
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "click", "Press"):
            return action.doAction(i)
    return action.doAction(0)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


descriptions = []  # what the lamp said of itself, in order


def on_description(event):
    try:
        if event.source is not None and event.source.name == "Status":
            descriptions.append(event.source.description)
    except Exception:  # the object went away while the event travelled
        pass


def main():
    program = sys.argv[1]
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # With the address given, Qt 6.4 connects to the bus but never registers.
    env.pop("AT_SPI_BUS_ADDRESS", None)
    # Subscribed before the program starts: Qt asks the registry for the
    # subscriptions once, as it joins the bus, and only then listens for new
    # ones, so one made while it is joining would never be served.
    pyatspi.Registry.registerEventListener(on_description,
                                           "object:property-change:accessible-description")
    ondel = subprocess.Popen([program], env=env)
    try:
        run(ondel)
    finally:
        ondel.terminate()
        ondel.wait()
        launcher.terminate()
        launcher.wait()
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


def run(ondel):
    app = poll(lambda: application(ondel.pid))
    check("the program registers with the accessibility bus", app is not None)
    if app is None:
        return
    calc = poll(lambda: find(app, CALC_TITLE))
    check("the calculator window is reachable by its title", calc is not None)
    if calc is None:
        return
    check_eq("the calculator window's role", calc.getRoleName(), "frame")

    labels = {
        "Resistance": "text", "Inductance": "text", "Capacitance": "text", "Frequency": "text",
        "Resistance unit": "combo box", "Inductance unit": "combo box",
        "Capacitance unit": "combo box", "Frequency unit": "combo box",
        "Calculate": "push button", "Chart": "push button", "Quit": "push button",
    }
    for name, role in labels.items():
        node = find(calc, name, role)
        check("a %s named \"%s\"" % (role, name), node is not None)

    expected = {
        "Resonant frequency": "5.03293 kHz", "Inductive reactance": "6.28318 Ω",
        "Capacitive reactance": "159.155 Ω", "Inductance for resonance": "25.3303 mH",
        "Capacitance for resonance": "25.3303 µF", "Inductive Q": "6.28318",
    }
    for name, value in expected.items():
        node = find_result(calc, name)
        if node is None:
            check("a result named \"%s\"" % name, False)
            continue
        check_eq("\"%s\" reads with its unit" % name, text_of(node), value)
        check_eq("\"%s\" is a text field" % name, node.getRoleName(), "text")
        labels = [r.getTarget(0).name for r in node.getRelationSet()
                  if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        check_eq("\"%s\" is labelled by its caption" % name, labels, [name])
        states = node.getState()
        check("\"%s\" is read-only and not editable" % name,
              states.contains(pyatspi.STATE_READ_ONLY)
              and not states.contains(pyatspi.STATE_EDITABLE))

    status = find(calc, "Status")
    check("the lamp is named \"Status\"", status is not None)

    # Choosing kΩ through the list's item is an edit: the lamp says so.
    unit = find(calc, "Resistance unit", "combo box")
    kilo = find(unit, "kΩ") if unit is not None else None
    check("the resistance unit offers kΩ as an item", kilo is not None)
    if kilo is not None:
        press(kilo)
        check_eq("choosing kΩ through its item selects it",
                 poll(lambda: "kΩ" if selected_item(unit) == "kΩ" else None), "kΩ")
        check("the lamp announces that the inputs changed",
              poll(lambda: True if "Inputs changed: press Calculate" in descriptions else None)
              is not None, descriptions)

    calculate = find(calc, "Calculate", "push button")
    if calculate is not None:
        press(calculate)
        q = find_result(calc, "Inductive Q")
        check_eq("pressing Calculate through its action recalculates Q (1 kΩ)",
                 poll(lambda: text_of(q) if text_of(q) != "6.28318" else None), "0.00628318")
        check("the lamp announces that the results are up to date",
              poll(lambda: True if "Results are up to date" in descriptions else None)
              is not None, descriptions)

    chart = find(calc, "Chart", "push button")
    if chart is not None:
        press(chart)
        window = poll(lambda: find(app, CHART_TITLE))
        check("the chart command's action opens the chart window", window is not None)
        if window is not None:
            check_eq("the chart window's role", window.getRoleName(), "frame")

    # A client that sets the text, as a screen reader's or a test tool's user does,
    # edits the input as typing would: the lamp turns red and Calculate uses it.
    resistance = find(calc, "Resistance", "text")
    if resistance is not None and calculate is not None:
        del descriptions[:]
        resistance.queryEditableText().setTextContents("2.5")
        check("setting the resistance's text through the interface turns the lamp red",
              poll(lambda: True if "Inputs changed: press Calculate" in descriptions else None)
              is not None, descriptions)
        press(calculate)
        q = find_result(calc, "Inductive Q")
        check_eq("and Calculate uses the text set (2.5 kΩ)",
                 poll(lambda: text_of(q) if text_of(q) != "0.00628318" else None), "0.00251327")

    type_into_resistance("1x")
    sign = poll(lambda: find(resistance, "Refused input"))
    check("refused text brings a sign named \"Refused input\"", sign is not None)
    if sign is not None:
        check("the sign's description says why", bool(sign.description), sign.description)


def type_into_resistance(text):
    """Types into the resistance input with real keys, as a user does."""
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                             "^%s$" % CALC_TITLE], capture_output=True, text=True,
                            timeout=WAIT).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], timeout=WAIT, check=True)
    subprocess.run(["xdotool", "key", "--delay", "30", "alt+r", "ctrl+a"], check=True)
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)


def selected_item(combo):
    for i in range(combo.childCount):
        item = combo.getChildAtIndex(i)
        if item.getState().contains(pyatspi.STATE_SELECTED):
            return item.name
    return None


if __name__ == "__main__":
    sys.exit(main())
