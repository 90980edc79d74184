"""Drives the chart through the accessibility bus only, as a screen reader would:
opens it with the calculator's Chart button, checks what the graph says of
itself, sets its value to move the cursor, and reads the cursor read-outs and
what was announced meanwhile. Prints one "ok: ..." or "FAIL: ..." line per
check and exits non-zero when any failed.

It subscribes to the events it checks before the program starts, and says so by
creating the file argv[1]: Qt asks the registry for the subscriptions once, as
it joins the bus, and only then listens for new ones, so a subscription made
while the program is joining is never served."""
import os
import sys

import pyatspi

from atspi_client import (WAIT, application, bus_launcher_owned, failed, find, poll,
                         report, text_of, wait_for)

def settle(condition):
    """Lets events arrive until condition holds, for at most WAIT seconds."""
    poll(lambda: True if condition() else None)


def named(role, name):
    return lambda node: node.getRole() == role and node.name == name


descriptions = []
values = []  # one entry per value change: the value it carried, or asked for afterwards


def on_event(event):
    try:
        if event.source is None or event.source.getRole() != pyatspi.ROLE_CHART:
            return
        if event.type.endswith("accessible-description"):
            descriptions.append(event.source.description)
            return
    except Exception:  # the object went away while the event travelled
        return
    # The event itself counts; the value it names is asked for where it came
    # without one, and a slow answer (under the sanitizers) must not lose it.
    try:
        carried = event.any_data
        values.append(carried if isinstance(carried, (int, float)) else
                      event.source.queryValue().currentValue)
    except Exception:
        values.append(None)


pyatspi.Registry.registerEventListener(
    on_event, "object:property-change:accessible-description",
    "object:property-change:accessible-value")
# The registry holds both subscriptions once the calls above return.
wait_for("the accessibility bus's launcher", bus_launcher_owned)
with open(sys.argv[1] + ".part", "w"):
    pass
os.rename(sys.argv[1] + ".part", sys.argv[1])

# The wait takes in the program's whole start-up, which the sanitizers slow down.
app = wait_for("the program on the accessibility bus", application, 3 * WAIT)
chart_button = wait_for("the Chart button",
                        lambda: find(app, named(pyatspi.ROLE_PUSH_BUTTON, "Chart")))
chart_button.queryAction().doAction(0)
graph = wait_for("the graph", lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_CHART))
settle(lambda: any(d.startswith("New chart") for d in descriptions))

report(graph.name == "Reactance chart", "the graph is named", graph.name)
description = graph.description
for part in ("L = 1 mH, C = 1 µF", "Frequency from 100 Hz to 10 kHz", "Reactance from",
             "Marker f₀ = 5.03293 kHz", "Marker F = 1 kHz"):
    report(part in description, "its description holds \"%s\"" % part, description)
report(any(d.startswith("New chart for L = 1 mH, C = 1 µF") for d in descriptions),
       "the new chart was announced", descriptions)

value = graph.queryValue()
report(value.minimumValue == 0 and value.maximumValue == 999,
       "its value runs over the sweep's points",
       "%s to %s" % (value.minimumValue, value.maximumValue))
descriptions.clear()
value.currentValue = 851
settle(lambda: values and any("5.03501 kHz" in d for d in descriptions))
report(value.currentValue == 851, "setting its value moves the cursor", value.currentValue)
report(bool(values) and all(v in (851, None) for v in values),
       "the move was announced as a value change", values)
moved = [d for d in descriptions if "5.03501 kHz" in d]
report(bool(moved) and "Inductive 31.6358 Ω" in moved[-1] and "Capacitive 31.6097 Ω" in moved[-1],
       "the move announced the frequency and both reactances with units", descriptions)

# A value read-out is announced with its unit; the unit read-out beside it shows the unit alone.
expected = {"Cursor frequency": "5.03501 kHz", "Cursor frequency unit": "kHz",
            "Cursor inductive reactance": "31.6358 Ω", "Cursor inductive reactance unit": "Ω",
            "Cursor capacitive reactance": "31.6097 Ω", "Cursor capacitive reactance unit": "Ω"}
for name, text in expected.items():
    node = find(app, lambda n, name=name: n.name == name and n.getRole() != pyatspi.ROLE_LABEL)
    seen = text_of(node) if node else "(no such object)"
    report(seen == text, "the read-out \"%s\" shows %s" % (name, text), seen)

# A chart request that draws the same chart again leaves the read-outs true:
# they are not called the previous chart's.
frequency = find(app, lambda n: n.name == "Cursor frequency" and n.getRole() != pyatspi.ROLE_LABEL)
chart_button.queryAction().doAction(0)
settle(lambda: graph.description.startswith("New chart"))
report(graph.description.startswith("New chart"), "the same chart drawn again is announced",
       graph.description)
report("previous chart" not in frequency.description,
       "and leaves the read-outs undescribed as the previous chart's", frequency.description)

# A chart of another circuit leaves the read-outs as they were, saying whose they are.
inductance = find(app, lambda n: n.name == "Inductance" and n.getRole() == pyatspi.ROLE_TEXT)
calculate = find(app, named(pyatspi.ROLE_PUSH_BUTTON, "Calculate"))
report(inductance is not None and calculate is not None, "the inductance and Calculate are found")
inductance.queryEditableText().setTextContents("2")
calculate.queryAction().doAction(0)
chart_button.queryAction().doAction(0)
settle(lambda: "previous chart" in frequency.description)
report(text_of(frequency) == "5.03501 kHz", "a new chart keeps the read-out's value",
       text_of(frequency))
report("previous chart" in frequency.description,
       "and describes it as the previous chart's", frequency.description)
value.currentValue = 852
settle(lambda: "previous chart" not in frequency.description)
report("previous chart" not in frequency.description and text_of(frequency) != "5.03501 kHz",
       "the next cursor move refreshes it",
       "%s, %r" % (text_of(frequency), frequency.description))

sys.exit(1 if failed() else 0)
