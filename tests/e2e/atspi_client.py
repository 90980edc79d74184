"""What both AT-SPI clients of the end-to-end tests share: letting the bus's
events arrive, waiting for something to turn up, and reading an object's text."""
import time

from gi.repository import GLib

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
