"""The help and the About box through the accessibility bus: F1 in the calculator
opens its help, a window whose text, with its keys, a screen reader reads through
the text interface; the help's About button, pressed through its action, opens
the About box, whose text names the version, licence and links, beside an About
Qt button. Prints one "ok: ..." or "FAIL: ..." line per check and exits non-zero
when any failed.

Created file argv[1] says that the client has joined the bus and the program may
start (see atspi-chart.py for why the order matters)."""
import os
import subprocess
import sys

import pyatspi

from atspi_client import (WAIT, application, bus_launcher_owned, failed, find, poll,
                         report, text_of, wait_for)

CALC_TITLE = "Ondel — Resonant Circuit Calculator"
HELP_TITLE = "Help: " + CALC_TITLE
WINDOW_ROLES = (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW)


def window_named(root, title):
    """The window of that title while it is shown."""
    return find(root, lambda n: n.name == title and n.getRole() in WINDOW_ROLES
                and n.getState().contains(pyatspi.STATE_SHOWING))


def tree(node, depth=0):
    """The objects under node, one a line with role and name, for a failure's report."""
    lines = ["%s%s %r" % ("  " * depth, node.getRoleName(), node.name)]
    for i in range(node.childCount):
        if node[i] is not None:
            lines.append(tree(node[i], depth + 1))
    return "\n".join(lines)


def key(window_title, *keys):
    """Real keys, in the window of that title, as a user presses them."""
    ids = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                          "^%s$" % window_title],
                         capture_output=True, text=True, timeout=WAIT).stdout.split()
    subprocess.run(["xdotool", "windowfocus", "--sync", ids[0]], timeout=WAIT, check=True)
    subprocess.run(["xdotool", "key", "--delay", "30"] + list(keys), timeout=WAIT, check=True)


# Subscribing starts the accessibility bus, which the program joins as it starts.
pyatspi.Registry.registerEventListener(lambda event: None, "object:state-changed:showing")
wait_for("the accessibility bus's launcher", bus_launcher_owned)
with open(sys.argv[1] + ".part", "w"):
    pass
os.rename(sys.argv[1] + ".part", sys.argv[1])

app = wait_for("the program on the accessibility bus", application, 3 * WAIT)
wait_for("the calculator", lambda: window_named(app, CALC_TITLE))
key(CALC_TITLE, "F1")
help_window = wait_for("the help window", lambda: window_named(app, HELP_TITLE))
report(True, "F1 opens a window named \"%s\" (%s)" % (HELP_TITLE, help_window.getRoleName()))

# Qt gives a read-only rich text the role of a label, with the text interface. A window's
# objects reach the bus after the window itself, so each is waited for.
text = poll(lambda: find(help_window, lambda n: n.name == "Help" and n.getRole() in (
    pyatspi.ROLE_LABEL, pyatspi.ROLE_TEXT, pyatspi.ROLE_DOCUMENT_TEXT)))
report(text is not None, "the help's text is an object named \"Help\"",
       tree(help_window) if text is None else "")
if text is not None:
    said = poll(lambda: text_of(text) or None) or ""
    for part in ("F1", "Shift+F1", "Ctrl+F1", "Alt+C", "Ctrl+Q", "man ondel"):
        report(part in said, "the help's text interface reads %r" % part, said[:200])
    marks = sorted({"U+%04X" % ord(c) for c in said if 0xFDD0 <= ord(c) <= 0xFDEF})
    report(not marks, "the help's text holds no document marks, which a reader would say",
           marks)
    report(text.getState().contains(pyatspi.STATE_READ_ONLY) or
           not text.getState().contains(pyatspi.STATE_EDITABLE),
           "the help's text is not editable")

about_button = poll(lambda: find(help_window, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                 and n.name.replace("&", "") == "About Ondel"))
report(about_button is not None, "the help has a button \"About Ondel\"")
if about_button is not None:
    about_button.queryAction().doAction(0)
    about = poll(lambda: window_named(app, "About Ondel"))
    report(about is not None, "its action opens the About box")
    if about is not None:
        label = poll(lambda: find(about, lambda n: n.getRole() == pyatspi.ROLE_LABEL
                                  and "MIT" in text_of(n)))
        said = text_of(label) if label is not None else tree(about)
        for part in ("Ondel 1.", "MIT", "https://ondel.org/", "https://ondel.org/git/ondel/issues"):
            report(part in said, "the About box reads %r" % part, said)
        about_qt = poll(lambda: find(about, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                     and n.name.replace("&", "") == "About Qt"))
        report(about_qt is not None, "the About box has a button \"About Qt\"")
        key("About Ondel", "Escape")
        report(poll(lambda: True if window_named(app, "About Ondel") is None else None)
               is not None, "Escape closes the About box")
key(HELP_TITLE, "Escape")
report(poll(lambda: True if window_named(app, HELP_TITLE) is None else None) is not None,
       "Escape closes the help")
sys.exit(1 if failed() else 0)
