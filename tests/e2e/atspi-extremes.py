"""Calls every text, editable-text, action and value method the program's objects
offer through AT-SPI with extreme arguments (offsets and lengths of -9 and 2^31-1,
texts past the input limit, NaN, infinities and 1e300 as values), each with a time
bound: each must answer at once, by refusing or clamping, and leave the inputs,
the read-outs and the cursor as they were. Prints "ok: ..." or "FAIL: ..." per
check and exits non-zero when any failed."""
import math
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_client import (application, failed, find, poll,
                         report, text_of, wait_for)

BIG = 2**31 - 1
BOUND = 20  # seconds any one call may take
def timed(what, call):
    """Makes the call, refused or not, and fails it when it takes longer than BOUND."""
    start = time.monotonic()
    try:
        call()
        outcome = "answered"
    except GLib.Error as error:
        outcome = "refused" if "InvalidArgs" in str(error) or "outside" in str(error) or \
            "no action" in str(error) or "value must" in str(error) or \
            "characters" in str(error) or "no selection" in str(error) else str(error)
    except Exception as error:  # pyatspi raises its own types for some refusals
        outcome = "refused (%s)" % type(error).__name__
    took = time.monotonic() - start
    report(took < BOUND and not outcome.startswith("Timeout") and "disconnected" not in outcome,
           "%s: %s in %.2f s" % (what, outcome, took), outcome)


def text_calls(name, node):
    text = node.queryText()
    for start, end in ((-9, BIG), (0, BIG), (BIG, BIG), (-9, -1), (BIG - 1, BIG)):
        timed("%s GetRangeExtents(%d, %d)" % (name, start, end),
              lambda s=start, e=end: text.getRangeExtents(s, e, 0))
        timed("%s GetText(%d, %d)" % (name, start, end),
              lambda s=start, e=end: text.getText(s, e))
        timed("%s AddSelection(%d, %d)" % (name, start, end),
              lambda s=start, e=end: text.addSelection(s, e))
        timed("%s SetSelection(0, %d, %d)" % (name, start, end),
              lambda s=start, e=end: text.setSelection(0, s, e))
    for offset in (-9, BIG, -BIG - 1):
        timed("%s GetCharacterExtents(%d)" % (name, offset),
              lambda o=offset: text.getCharacterExtents(o, 0))
        timed("%s GetTextAtOffset(%d)" % (name, offset),
              lambda o=offset: text.getTextAtOffset(o, pyatspi.TEXT_BOUNDARY_WORD_START))
        timed("%s GetCharacterAtOffset(%d)" % (name, offset),
              lambda o=offset: text.getCharacterAtOffset(o))
        timed("%s GetAttributeRun(%d)" % (name, offset),
              lambda o=offset: text.getAttributeRun(o, False))
        timed("%s SetCaretOffset(%d)" % (name, offset), lambda o=offset: text.setCaretOffset(o))
        timed("%s GetSelection(%d)" % (name, offset), lambda o=offset: text.getSelection(o))
        timed("%s RemoveSelection(%d)" % (name, offset), lambda o=offset: text.removeSelection(o))
    timed("%s GetOffsetAtPoint(huge)" % name, lambda: text.getOffsetAtPoint(BIG, -BIG - 1, 0))


def editable_calls(name, node):
    edit = node.queryEditableText()
    long_texts = {"2. + 40000 zeros + e3": "2." + "0" * 40000 + "e3",
                  "0. + 40000 zeros + 1": "0." + "0" * 40000 + "1"}
    timed("%s InsertText(%d, \"9\", %d)" % (name, BIG, BIG),
          lambda: edit.insertText(BIG, "9", BIG))
    timed("%s InsertText(-9, \"9\", 1)" % name, lambda: edit.insertText(-9, "9", 1))
    timed("%s InsertText(0, \"9\", -9)" % name, lambda: edit.insertText(0, "9", -9))
    for label, long_text in long_texts.items():
        timed("%s SetTextContents(%s)" % (name, label), lambda t=long_text: edit.setTextContents(t))
        timed("%s InsertText(0, %s)" % (name, label),
              lambda t=long_text: edit.insertText(0, t, len(t)))
    for start, end in ((-9, BIG), (0, BIG), (BIG, BIG), (5, 2)):
        for call in ("deleteText", "cutText", "copyText"):
            timed("%s %s(%d, %d)" % (name, call, start, end),
                  lambda c=call, s=start, e=end: getattr(edit, c)(s, e))
    timed("%s PasteText(%d)" % (name, BIG), lambda: edit.pasteText(BIG))


def action_calls(name, node):
    action = node.queryAction()
    for index in (-1, BIG, action.nActions):
        for call in ("getName", "getDescription", "getKeyBinding", "doAction"):
            timed("%s %s(%d)" % (name, call, index),
                  lambda c=call, i=index: getattr(action, c)(i))


app = wait_for("the program on the accessibility bus", application)
calc = wait_for("the calculator", lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_FRAME))
inputs = {n: wait_for(n, lambda n=n: find(app, lambda x: x.name == n and
                                          x.getRole() == pyatspi.ROLE_TEXT and
                                          x.getState().contains(pyatspi.STATE_EDITABLE)))
          for n in ("Resistance", "Inductance")}
before = {n: text_of(node) for n, node in inputs.items()}
readout = wait_for("a result", lambda: find(app, lambda x: x.name == "Inductive Q" and
                                            x.getRole() == pyatspi.ROLE_TEXT))
readout_before = text_of(readout)
unit = wait_for("a multiplier list", lambda: find(app, lambda x: x.name == "Inductance unit"))

for name, node in inputs.items():
    text_calls(name, node)
    editable_calls(name, node)
text_calls("Inductive Q", readout)
action_calls("Inductance unit", unit)
for i in range(unit.childCount):
    action_calls("Inductance unit item %d" % i, unit[i])
action_calls("Inductive Q", readout)

for name, node in inputs.items():
    seen = text_of(node)
    report(seen == before[name], "%s still reads %r" % (name, before[name]), seen)
report(text_of(readout) == readout_before, "the result still reads %r" % readout_before,
       text_of(readout))

chart_button = wait_for("the Chart button", lambda: find(
    app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Chart"))
chart_button.queryAction().doAction(0)
graph = wait_for("the graph", lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_CHART))
value = graph.queryValue()
value.currentValue = 400
poll(lambda: True if value.currentValue == 400 else None)
report(value.currentValue == 400, "a point of the sweep moves the cursor", value.currentValue)
for extreme in (1e300, 2.0**31, -2.0**31 - 1, math.nan, math.inf, -math.inf, 1000.0, -1.0, 2.5):
    def set_value(v=extreme):
        value.currentValue = v
    timed("graph CurrentValue = %r" % extreme, set_value)
    report(value.currentValue == 400, "and the cursor stays at 400 after %r" % extreme,
           value.currentValue)

sys.exit(1 if failed() else 0)
