"""What the AT-SPI clients of the end-to-end tests share: letting the bus's
events arrive, waiting for something to turn up, reading an object's text, and
reporting each check as a line the calling script reads."""
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

WAIT = 20  # seconds for any one thing to appear


def pump(seconds):
    """Handles accessibility events for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def poll(get, seconds=WAIT):
    """What get returns once it is not None, handling events meanwhile; None after
    the given seconds. An object that goes away while it is asked counts as None.
    (Not truth: an accessible object with no children is false.)"""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = get()
        except GLib.Error:
            found = None
        if found is not None:
            return found
        pump(0.1)
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def bus_launcher_owned():
    """Whether the accessibility bus's launcher holds its name on the session bus. Qt
    looks for that name once as it starts and then watches for it, and a name taken
    in between is missed, so the program is started only once it is held."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus", "NameHasOwner",
                              GLib.Variant("(s)", ("org.a11y.Bus",)), None,
                              Gio.DBusCallFlags.NONE, -1, None)
    return True if reply.unpack()[0] else None


def find(root, predicate):
    """The first object under root (breadth first) that predicate accepts."""
    queue = [root]
    while queue:
        node = queue.pop(0)
        if node is None:
            continue
        try:
            if predicate(node):
                return node
            queue.extend(node[i] for i in range(node.childCount))
        except Exception:  # an object that went away while we walked
            continue
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop[i]
        if app is not None and app.name in ("ondel", "Ondel"):
            return app
    return None


_failures = 0


def report(ok, what, seen=""):
    """Prints "ok: what", or "FAIL: what" with what was seen, and counts the failures."""
    global _failures
    if ok:
        print("ok: %s" % what)
    else:
        _failures += 1
        print("FAIL: %s%s" % (what, (": saw %r" % (seen,)) if seen != "" else ""))


def failed():
    return _failures


def wait_for(what, get, seconds=WAIT):
    """What get returns once it is not None; ends the client when it never appears."""
    found = poll(get, seconds)
    if found is None:
        sys.exit("FAIL: %s did not appear within %ss" % (what, seconds))
    return found
