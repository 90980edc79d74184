"""Makes every call AT-SPI documents for the program's objects, with edge arguments,
on every object of its three windows, their helps and the About box, and on the
application's root, over raw
D-Bus so that each call is bounded by BOUND seconds and no client library
smooths an answer over. A call passes when it is answered within the bounds
its interface gives (or, where a row says so, with the exact answer) or refused
with a D-Bus error, and the program wrote nothing to standard error meanwhile.

argv[1] is the program's standard error, read after each call; argv[2] the
number of the first call to make (0 unless the program was lost before).
Prints one "ok: ..." or "FAIL: ..." line per check. When the program hangs or
dies the client prints "next: N" and exits 3, so that the calling script can
start the program again and go on with call N."""
import math
import os
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

from gi.repository import Gio, GLib

BOUND = 5  # seconds any one call may take
WAIT = 60  # seconds for the program and its windows to appear
HUGE = 2**31 - 1
LOWEST = -2**31
HUGE_U = 2**32 - 1
ATSPI = "org.a11y.atspi."
PROPERTIES = "org.freedesktop.DBus.Properties"
ROOT = "/org/a11y/atspi/accessible/root"
CALC_TITLE = "Ondel — Resonant Circuit Calculator"
CHART_TITLE = "Ondel — Reactance Chart"
DESIGN_TITLE = "Ondel — Circuit Design"
ABOUT_TITLE = "About Ondel"
LOST = ("org.freedesktop.DBus.Error.NoReply", "org.freedesktop.DBus.Error.ServiceUnknown",
        "org.freedesktop.DBus.Error.Disconnected", "org.freedesktop.DBus.Error.NameHasNoOwner")

WORD_START, WORD_END, SENTENCE_START = 1, 2, 3
BOUNDARIES = (0, 1, 2, 3, 4, 5, 6, 7, HUGE_U)  # char .. line end, then none AT-SPI knows
GRANULARITIES = (0, 1, 2, 3, 4, 5, HUGE_U)  # char, word, sentence, line, paragraph, then none
COORDS = (0, 1, 2, HUGE_U)  # screen, window, parent, none
HUGE_TEXT = "9" * 100000

stderr_path = sys.argv[1]
first_call = int(sys.argv[2]) if len(sys.argv) > 2 else 0
failures = 0


def report(ok, what, seen=None):
    global failures
    if ok:
        print("ok: %s" % what, flush=True)
    else:
        failures += 1
        print("FAIL: %s%s" % (what, "" if seen is None else ": %s" % (seen,)), flush=True)


session = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def raw_call(connection, destination, path, interface, member, signature, args,
             seconds=BOUND, flags=Gio.DBusCallFlags.NO_AUTO_START):
    body = GLib.Variant("(%s)" % signature, tuple(args)) if signature else None
    return connection.call_sync(destination, path, interface, member, body, None, flags,
                                int(seconds * 1000), None)


def a11y_bus():
    """The accessibility bus, which the bus's launcher starts when first asked for."""
    address = raw_call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                       "GetAddress", "", (), WAIT, Gio.DBusCallFlags.NONE).unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


bus = a11y_bus()


def until(what, get, seconds=WAIT):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = get()
        except GLib.Error:
            found = None
        if found is not None:
            return found
        time.sleep(0.1)
    print("FAIL: %s did not appear within %d s" % (what, seconds), flush=True)
    sys.exit(1)


def program_name():
    """The program's unique name on the accessibility bus, once it has joined."""
    children = raw_call(bus, "org.a11y.atspi.Registry", ROOT, ATSPI + "Accessible",
                        "GetChildren", "", ()).unpack()[0]
    for name, path in children:
        try:
            if raw_call(bus, name, path, PROPERTIES, "Get", "ss",
                        (ATSPI + "Accessible", "Name")).unpack()[0] == "ondel":
                return name
        except GLib.Error:
            continue
    return None


program = until("the program on the accessibility bus", program_name)


def ask(path, interface, member, signature="", args=()):
    return raw_call(bus, program, path, interface, member, signature, args).unpack()


def prop(path, interface, name):
    return ask(path, PROPERTIES, "Get", "ss", (ATSPI + interface, name))[0]


class Object:
    """What the calls' arguments and checks need to know of one accessible object."""

    def __init__(self, path, window):
        self.path = path
        self.window = window
        self.name = prop(path, "Accessible", "Name")
        self.role = ask(path, ATSPI + "Accessible", "GetRoleName")[0]
        xml = ask(path, "org.freedesktop.DBus.Introspectable", "Introspect")[0]
        self.interfaces = {i.get("name")[len(ATSPI):]
                           for i in ElementTree.fromstring(xml).findall("interface")
                           if i.get("name").startswith(ATSPI)}
        self.children = prop(path, "Accessible", "ChildCount")
        self.text = ""
        self.count = 0
        if "Text" in self.interfaces:
            self.count = prop(path, "Text", "CharacterCount")
            self.text = ask(path, ATSPI + "Text", "GetText", "ii", (0, self.count))[0]
        self.actions = prop(path, "Action", "NActions") if "Action" in self.interfaces else 0
        self.x, self.y, self.width, self.height = (0, 0, 0, 0)
        if "Component" in self.interfaces:
            self.x, self.y, self.width, self.height = ask(path, ATSPI + "Component",
                                                          "GetExtents", "u", (0,))[0]
        self.value = None
        if "Value" in self.interfaces:
            self.value = prop(path, "Value", "CurrentValue")

    def __str__(self):
        return "%s %r" % (self.role, self.name)


def walk(path=ROOT, window=None):
    """Every object under path, with the title of the window it lies in."""
    yield path, window
    for _, child in ask(path, ATSPI + "Accessible", "GetChildren")[0]:
        yield from walk(child, window or prop(child, "Accessible", "Name"))


def find(role, name):
    for path, _ in walk():
        if prop(path, "Accessible", "Name") == name and \
                ask(path, ATSPI + "Accessible", "GetRoleName")[0] == role:
            return path
    return None


def frames():
    return {prop(p, "Accessible", "Name") for _, p in
            ask(ROOT, ATSPI + "Accessible", "GetChildren")[0]}


until("the calculator", lambda: find("frame", CALC_TITLE))
for command, title in (("Chart", CHART_TITLE), ("Design", DESIGN_TITLE)):
    ask(until("the %s button" % command, lambda c=command: find("push button", c)),
        ATSPI + "Action", "DoAction", "i", (0,))
    until("the window %s" % title, lambda t=title: True if t in frames() else None)
# The chart makes its graph and scroll bars once shown; the tree is read once it is whole.
until("the graph", lambda: find("chart", "Reactance chart"))


def press(title, keys):
    """Keys pressed in the window of that title, as a user presses them."""
    ids = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                          "^%s$" % title], capture_output=True, text=True,
                         timeout=WAIT).stdout.split()
    subprocess.run(["xdotool", "windowfocus", "--sync", ids[0]], timeout=WAIT, check=True)
    subprocess.run(["xdotool", "key", keys], timeout=WAIT, check=True)


# F1 opens each window's help and Ctrl+F1 the About box, which only keys open.
for title, keys, opened in ((CALC_TITLE, "F1", "Help: " + CALC_TITLE),
                            (CHART_TITLE, "F1", "Help: " + CHART_TITLE),
                            (DESIGN_TITLE, "F1", "Help: " + DESIGN_TITLE),
                            (CALC_TITLE, "ctrl+F1", ABOUT_TITLE)):
    press(title, keys)
    until("the window %s" % opened, lambda t=opened: True if t in frames() else None)
objects = [Object(p, w) for p, w in walk()]
root = objects[0]


def offsets(o):
    return (-1, 0, o.count, o.count + 1, HUGE, LOWEST)


def ranges(o):
    c = o.count
    return ((0, -1), (0, c), (c, c), (0, c + 1), (c, c + 1), (-1, -1), (-1, c), (1, 0),
            (0, HUGE), (HUGE, HUGE), (LOWEST, HUGE))


def points(o):
    return ((o.x + o.width // 2, o.y + o.height // 2), (0, 0), (LOWEST, LOWEST), (HUGE, HUGE),
            (LOWEST, HUGE))


def indices(count):
    return (-1, 0, count - 1, count, count + 1, HUGE, LOWEST)


def product(*lists):
    result = [()]
    for values in lists:
        result = [done + (v if isinstance(v, tuple) else (v,)) for done in result for v in values]
    return result


def one(*args):
    return lambda o: [args]


def none(o):
    return [()]


class Row:
    """One kind of call: the interface and member, the D-Bus signature of its
    arguments, the arguments it is made with on an object, and what an answer
    must be (reply: its signature; check: None, or what is wrong with it)."""

    def __init__(self, interface, member, signature, arguments, reply=None, check=None,
                 restore=None, only=None, snapshot=None, answered=False):
        self.interface = interface if "." in interface else ATSPI + interface
        self.member = member
        self.signature = signature
        self.arguments = arguments
        self.reply = reply
        self.check = check
        self.restore = restore
        self.snapshot = snapshot  # what the check compares with, taken before each call
        self.answered = answered  # whether a refusal fails too
        # Which objects the row reaches: those with the interface, unless told.
        self.only = only or (lambda o, i=interface: "." in i or i in o.interfaces)

    def __str__(self):
        return "%s.%s" % (self.interface.replace(ATSPI, ""), self.member)


def in_text(o, start, end, text=None):
    """What is wrong with a run from start to end of o's text, if anything."""
    if not 0 <= start <= end <= o.count:
        return "the run %d to %d lies outside the text of %d characters" % (start, end, o.count)
    if text is not None and text != o.text[start:end]:
        return "%r is not the text from %d to %d, %r" % (text, start, end, o.text[start:end])
    return None


def run_check(side):
    """A run before, at or after an offset: within the text, and where it should be."""
    def check(o, args, answer):
        text, start, end = answer
        offset, boundary = args
        wrong = in_text(o, start, end, text)
        if wrong or o.count == 0:
            return wrong
        char = boundary not in (1, 2, 3, 4, 5, 6)
        if side == "at" and offset < o.count and not start <= offset < end:
            return "the run %d to %d does not hold offset %d" % (start, end, offset)
        if side == "at" and offset == o.count and (end != o.count or (start == end) != char):
            return "at the end the run is %d to %d: the last one, or no character" % (start, end)
        if side == "at" and char and offset < o.count and (start, end) != (offset, offset + 1):
            return "the character at %d is %d to %d" % (offset, start, end)
        if side == "before" and end > offset:
            return "the run before %d ends at %d" % (offset, end)
        if side == "after" and start < offset:
            return "the run after %d starts at %d" % (offset, start)
        return None
    return check


def exact(expected):
    return lambda o, args, answer: None if answer == expected(o) else \
        "expected %r" % (expected(o),)


def within(low, high):
    return lambda o, args, answer: None if low(o) <= answer[0] <= high(o) else \
        "%r lies outside %d to %d" % (answer[0], low(o), high(o))


def span_check(o, args, answer):
    return in_text(o, answer[0], answer[1])


def attribute_run(o, args, answer):
    return in_text(o, answer[1], answer[2])


def ranges_check(o, args, answer):
    for start, end, text, _ in answer[0]:
        wrong = in_text(o, start, end, text)
        if wrong:
            return wrong
    return None


def whole_text_within_extents(o, args, answer):
    """The object's own box holds all of its text, which no edge cuts; a hidden
    object (the chart's cursor read-outs before the cursor first moves) has no box
    and shows its text nowhere. A text taller than its box (a help, opened at its
    top) shows one run from its start, up to the first character the box's lower
    edge leaves out or cuts, as that character's own box says."""
    covered = [(s, e) for s, e, _, _ in answer[0]]
    shown = o.width > 0 and o.height > 0 and o.count > 0
    bottom = args[1] + args[3]
    last = ask(o.path, ATSPI + "Text", "GetCharacterExtents", "iu", (o.count - 1, 0)) \
        if shown else None
    if not shown or last[1] + last[3] <= bottom:
        return None if covered == ([(0, o.count)] if shown else []) else \
            "its box holds %r, not %s" % (covered, "the whole text" if shown else "nothing")
    if len(covered) != 1 or covered[0][0] != 0 or not 0 < covered[0][1] < o.count:
        return "its box holds %r, not one run from the start of a text that scrolls" % (covered,)
    end = covered[0][1]
    _, y, _, height = ask(o.path, ATSPI + "Text", "GetCharacterExtents", "iu", (end, 0))
    _, y_in, _, height_in = ask(o.path, ATSPI + "Text", "GetCharacterExtents", "iu",
                                (end - 1, 0))
    if y + height <= bottom or y_in >= bottom:
        return "its box holds 0 to %d, but character %d lies from %d to %d and %d from %d " \
            "to %d, the box ending at %d" % (end, end, y, y + height, end - 1, y_in,
                                            y_in + height_in, bottom)
    return None


def character_boxes(o):
    """The boxes the object gives its first and last characters, in screen and in window
    coordinates, as GetBoundedRanges' arguments; which character each holds is kept."""
    o.boxed = {}
    if o.width <= 0 or o.height <= 0:
        return []
    for offset in sorted({0, o.count - 1} - {-1}):
        for coords in (0, 1):
            x, y, width, height = ask(o.path, ATSPI + "Text", "GetCharacterExtents", "iu",
                                      (offset, coords))
            o.boxed[(x, y, width, height, coords, 0, 0)] = offset
    return list(o.boxed)


def holds_its_character(o, args, answer):
    offset = o.boxed[args]
    if not any(start <= offset < end for start, end, _, _ in answer[0]):
        return "the box of character %d holds %r" % (offset, answer[0])
    return None


def nothing(o, args, answer):
    return None if answer == ([],) else "a box far off holds %r" % (answer,)


def children_check(o, args, answer):
    return None if len(answer[0]) == o.children else \
        "%d children, but ChildCount says %d" % (len(answer[0]), o.children)


def actions_check(o, args, answer):
    return None if len(answer[0]) == o.actions else \
        "%d actions, but NActions says %d" % (len(answer[0]), o.actions)


def interfaces_check(o, args, answer):
    """What an object says it offers, which introspection says too, and which this table
    calls: an interface it has no rows for would go unchecked."""
    said = {i[len(ATSPI):] for i in answer[0]}
    if said != o.interfaces:
        return "%r, but introspection says %r" % (said, o.interfaces)
    unknown = said - set(DOCUMENTED)
    return "it offers %r, which no row here calls" % (unknown,) if unknown else None


def refused(o, args, answer):
    return "answered %r" % (answer,)


def get_all_check(o, args, answer):
    """GetAll holds what Get answers for each property it names, and every one Get serves."""
    wanted = args[0]
    for interface, names in DOCUMENTED.items():
        if wanted not in ("", ATSPI + interface):
            continue
        for name in names:
            try:
                single = ask(o.path, PROPERTIES, "Get", "ss", (ATSPI + interface, name))[0]
            except GLib.Error:
                single = None
            if single is None and name in answer[0]:
                return "GetAll has %s, which Get refuses" % name
            if single is not None and answer[0].get(name) != single:
                return "%s is %r in GetAll, %r in Get" % (name, answer[0].get(name), single)
    return None


def readable(o):
    """What a set must not change: every property Get serves, and the text."""
    seen = {}
    for interface, names in DOCUMENTED.items():
        for name in names:
            try:
                seen[(ATSPI + interface, name)] = ask(o.path, PROPERTIES, "Get", "ss",
                                                      (ATSPI + interface, name))[0]
            except GLib.Error:
                continue
    if "Text" in o.interfaces:
        seen["text"] = ask(o.path, ATSPI + "Text", "GetText", "ii", (0, -1))[0]
    return seen


def nothing_changed(o, args, answer):
    now = readable(o)
    changed = [k for k in o.snapshot if now.get(k) != o.snapshot[k]]
    return "it changed %r" % (changed,) if changed else None


def value_kept_unless_valid(o, args, answer):
    """A value that is no number, or lies outside the range, leaves the value as it was."""
    given = args[2]
    low = prop(o.path, "Value", "MinimumValue")
    high = prop(o.path, "Value", "MaximumValue")
    number = given.unpack() if given.get_type_string() in ("d", "i") else None
    valid = number is not None and math.isfinite(number) and low <= number <= high
    now = prop(o.path, "Value", "CurrentValue")
    if not valid and now != o.snapshot[(ATSPI + "Value", "CurrentValue")]:
        return "the value became %r" % (now,)
    return None


def restore_text(o):
    if ask(o.path, ATSPI + "Text", "GetText", "ii", (0, -1))[0] != o.text:
        ask(o.path, ATSPI + "EditableText", "SetTextContents", "s", (o.text,))


def restore_value(o):
    if prop(o.path, "Value", "CurrentValue") != o.value:
        ask(o.path, PROPERTIES, "Set", "ssv", (ATSPI + "Value", "CurrentValue",
                                                  GLib.Variant("d", o.value)))


DOCUMENTED = {
    "Accessible": ("Name", "Description", "Parent", "ChildCount", "Locale", "AccessibleId",
                   "HelpText"),
    "Application": ("ToolkitName", "Version", "AtspiVersion", "Id"),
    "Action": ("NActions",),
    "Text": ("CharacterCount", "CaretOffset"),
    "Value": ("MinimumValue", "MaximumValue", "MinimumIncrement", "CurrentValue", "Text"),
    "Component": (),
    "EditableText": (),
}
# Method names that Qt's bridge once read as properties (Get plus the name).
METHODS_AS_PROPERTIES = (("Text", "BoundedRanges"), ("Text", "TextAtOffset"),
                         ("Component", "Extents"), ("Accessible", "ChildAtIndex"),
                         ("Action", "Name"), ("EditableText", "TextContents"))

V = GLib.Variant


def values(o):
    low = prop(o.path, "Value", "MinimumValue")
    high = prop(o.path, "Value", "MaximumValue")
    return [(ATSPI + "Value", "CurrentValue", V("d", d)) for d in
            (math.nan, math.inf, -math.inf, 1e300, -1e300, low - 1, high + 1, low, high, o.value,
             (low + high) / 2 + 0.5)] + \
        [(ATSPI + "Value", "CurrentValue", v) for v in (V("s", "x"), V("s", "1"), V("b", True),
                                                        V("i", 1), V("as", []))]


def read_only_sets(o):
    return [(ATSPI + "Accessible", "Name", V("s", "x")),
            (ATSPI + "Accessible", "ChildCount", V("i", 9)),
            (ATSPI + "Text", "CaretOffset", V("i", 0)),
            (ATSPI + "Action", "NActions", V("i", 0)),
            (ATSPI + "EditableText", "TextContents", V("s", "x")),
            (ATSPI + "Text", "Selection", V("i", 0)),
            (ATSPI + "Component", "Extents", V("u", 0)),
            ("", "Name", V("s", "x")),
            ("org.example.Nothing", "Anything", V("s", "x"))]


def boxes(o):
    """Boxes far off, empty, negative and all-covering, each with every coordinate type and
    clip type, and some that AT-SPI has not."""
    far = ((LOWEST, LOWEST, 10, 10), (HUGE, HUGE, HUGE, HUGE), (0, 0, 0, 0), (-5, -5, -1, -1),
           (LOWEST, LOWEST, HUGE, HUGE))
    return [b + c for b in far for c in ((0, 0, 0), (1, 1, 2), (2, 3, 3), (HUGE_U, 4, 0),
                                         (0, HUGE_U, HUGE_U))]


def own_box(o):
    return [(o.x, o.y, o.width, o.height, 0, 0, 0), (o.x - 1, o.y - 1, o.width + 2, o.height + 2,
                                                     0, 3, 3)]


WRONG_SIGNATURES = [
    ("Accessible", "GetChildAtIndex", "", ()),
    ("Accessible", "GetChildAtIndex", "s", ("0",)),
    ("Accessible", "GetChildren", "i", (0,)),
    ("Component", "GetExtents", "", ()),
    ("Component", "SetExtents", "ii", (0, 0)),
    ("Component", "Contains", "iiuu", (0, 0, 0, 0)),
    ("Action", "DoAction", "", ()),
    ("Action", "GetName", "u", (0,)),
    ("Text", "GetTextAtOffset", "", ()),
    ("Text", "GetTextAtOffset", "ss", ("a", "b")),
    ("Text", "GetBoundedRanges", "ii", (0, 0)),
    ("Text", "GetText", "i", (0,)),
    ("EditableText", "InsertText", "i", (0,)),
    ("EditableText", "SetTextContents", "", ()),
    ("Application", "GetLocale", "", ()),
    (PROPERTIES, "Get", "s", (ATSPI + "Accessible",)),
    (PROPERTIES, "Get", "", ()),
    (PROPERTIES, "GetAll", "", ()),
    (PROPERTIES, "GetAll", "ss", ("", "")),
    (PROPERTIES, "Set", "ss", (ATSPI + "Value", "CurrentValue")),
    (PROPERTIES, "Set", "sss", (ATSPI + "Value", "CurrentValue", "1")),
    (PROPERTIES, "NoSuchMethod", "", ()),
    ("Accessible", "NoSuchMethod", "", ()),
    ("org.example.Nothing", "Anything", "", ()),
]

BAD_PATHS = ("/org/a11y/atspi/accessible", "/org/a11y/atspi/accessible/0",
             "/org/a11y/atspi/accessible/4294967295", "/org/a11y/atspi/accessible/99999999999",
             "/org/a11y/atspi/accessible/abc", "/org/a11y/atspi/accessible/root/x",
             "/org/a11y/atspi/accessible/2147483648_1")
BAD_PATH_CALLS = (("Accessible", "GetRole", "", (), refused),
                  ("Accessible", "GetChildren", "", (), refused),
                  (PROPERTIES, "Get", "ss", (ATSPI + "Accessible", "Name"), refused),
                  (PROPERTIES, "GetAll", "s", ("",), refused),
                  ("Text", "GetTextAtOffset", "iu", (0, 1), refused),
                  ("Action", "DoAction", "i", (0,), refused),
                  # D-Bus's own interfaces answer on any path.
                  ("org.freedesktop.DBus.Introspectable", "Introspect", "", (), None),
                  ("org.freedesktop.DBus.Peer", "Ping", "", (), None))


def starts_with_sign(o):
    return o.count > 1 and o.text[0] in "+−-" and not o.text[1].isspace()


def last_sentence(o):
    """The run of the last sentence: every text here ends in a line of one sentence, a
    read-out's or input's whole text, a help's closing line."""
    start = o.text.rfind("\n", 0, o.count - 1) + 1
    return (o.text[start:], start, o.count)


def one_word(o):
    return o.count > 0 and all(c.isdigit() or c == "." for c in o.text)


def named(name):
    return lambda o: o.name == name and "Text" in o.interfaces


ROWS = [
    # The calls that first froze or killed the program, each on an object it did so on,
    # with the answer it must get: the word at the end of "6.28318" is all of it; the
    # first run of "+7.30 %" is its sign; GetAll answers what Get does; the read-out's
    # own box holds its text.
    Row("Text", "GetTextAtOffset", "iu", lambda o: [(o.count, WORD_START)],
        "(sii)", exact(lambda o: (o.text, 0, o.count)), only=named("Inductive Q"),
        answered=True),
    Row("Text", "GetTextAtOffset", "iu", lambda o: [(0, WORD_START)], "(sii)",
        exact(lambda o: (o.text[0], 0, 1)),
        only=named("Frequency error with the capacitance below"), answered=True),
    Row(PROPERTIES, "GetAll", "s", one(""), "(a{sv})", get_all_check, only=lambda o: o is root,
        answered=True),
    Row(PROPERTIES, "GetAll", "s", one(ATSPI + "Accessible"), "(a{sv})", get_all_check,
        only=lambda o: o is root, answered=True),
    Row("Text", "GetBoundedRanges", "iiiiuuu", own_box, "(a(iisv))", whole_text_within_extents,
        only=named("Inductive Q"), answered=True),

    # The same kinds of call on every read-out and input.
    Row("Text", "GetTextAtOffset", "iu", lambda o: [(o.count, WORD_START)],
        "(sii)", exact(lambda o: (o.text, 0, o.count)), only=one_word, answered=True),
    Row("Text", "GetTextAtOffset", "iu", lambda o: [(o.count, SENTENCE_START)],
        "(sii)", exact(last_sentence), only=lambda o: o.count > 0, answered=True),
    Row("Text", "GetTextAtOffset", "iu", lambda o: [(0, WORD_START)],
        "(sii)", exact(lambda o: (o.text[0], 0, 1)), only=starts_with_sign, answered=True),
    Row("Text", "GetBoundedRanges", "iiiiuuu", own_box, "(a(iisv))", whole_text_within_extents,
        answered=True),
    Row("Text", "GetBoundedRanges", "iiiiuuu", character_boxes, "(a(iisv))",
        holds_its_character, answered=True),
    Row(PROPERTIES, "GetAll", "s", lambda o: [(ATSPI + i,) for i in sorted(o.interfaces)],
        "(a{sv})", get_all_check, answered=True),

    # Accessible, on every object and the root.
    Row("Accessible", "GetChildAtIndex", "i", lambda o: [(i,) for i in indices(o.children)],
        "((so))"),
    Row("Accessible", "GetChildren", "", none, "(a(so))", children_check),
    Row("Accessible", "GetIndexInParent", "", none, "(i)"),
    Row("Accessible", "GetRelationSet", "", none, "(a(ua(so)))"),
    Row("Accessible", "GetRole", "", none, "(u)"),
    Row("Accessible", "GetRoleName", "", none, "(s)"),
    Row("Accessible", "GetLocalizedRoleName", "", none, "(s)"),
    Row("Accessible", "GetState", "", none, "(au)"),
    Row("Accessible", "GetAttributes", "", none, "(a{ss})"),
    Row("Accessible", "GetApplication", "", none, "((so))"),
    Row("Accessible", "GetInterfaces", "", none, "(as)", interfaces_check),
    Row("Application", "GetLocale", "u", lambda o: [(c,) for c in (0, 1, 2, 3, 4, 5, 6, HUGE_U)],
        "(s)"),
    Row("Application", "GetApplicationBusAddress", "", none, "(s)"),

    # Component.
    Row("Component", "Contains", "iiu", lambda o: product(points(o), COORDS), "(b)"),
    Row("Component", "GetAccessibleAtPoint", "iiu", lambda o: product(points(o), COORDS),
        "((so))"),
    Row("Component", "GetExtents", "u", lambda o: [(c,) for c in COORDS], "((iiii))"),
    Row("Component", "GetPosition", "u", lambda o: [(c,) for c in COORDS], "(ii)"),
    Row("Component", "GetSize", "", none, "(ii)"),
    Row("Component", "GetLayer", "", none, "(u)"),
    Row("Component", "GetMDIZOrder", "", none, "(n)"),
    Row("Component", "GetAlpha", "", none, "(d)"),
    Row("Component", "GrabFocus", "", none, "(b)"),
    Row("Component", "SetExtents", "iiiiu", lambda o: [
        (HUGE, HUGE, HUGE, HUGE, 0), (0, 0, 0, 0, 0), (LOWEST, LOWEST, -1, -1, 1),
        (o.x, o.y, o.width, o.height, HUGE_U)], "(b)"),
    Row("Component", "SetPosition", "iiu", lambda o: [(HUGE, HUGE, 0), (LOWEST, LOWEST, 1)],
        "(b)"),
    Row("Component", "SetSize", "ii", lambda o: [(HUGE, HUGE), (-1, -1), (0, 0)], "(b)"),
    Row("Component", "ScrollTo", "u", lambda o: [(t,) for t in (0, 6, 7, HUGE_U)], "(b)"),
    Row("Component", "ScrollToPoint", "uii", lambda o: [(0, LOWEST, HUGE), (HUGE_U, 0, 0)],
        "(b)"),

    # Action: every index a client may send; only the invalid ones are done.
    Row("Action", "GetName", "i", lambda o: [(i,) for i in indices(o.actions)], "(s)"),
    Row("Action", "GetLocalizedName", "i", lambda o: [(i,) for i in indices(o.actions)], "(s)"),
    Row("Action", "GetDescription", "i", lambda o: [(i,) for i in indices(o.actions)], "(s)"),
    Row("Action", "GetKeyBinding", "i", lambda o: [(i,) for i in indices(o.actions)], "(s)"),
    Row("Action", "GetActions", "", none, "(a(sss))", actions_check),
    Row("Action", "DoAction", "i", lambda o: [(i,) for i in (-1, o.actions, o.actions + 1, HUGE,
                                                             LOWEST)], "(b)", refused),

    # Text, on every read-out and input.
    Row("Text", "GetText", "ii", ranges, "(s)",
        lambda o, args, answer: None if answer[0] in o.text else "not part of the text"),
    Row("Text", "GetTextBeforeOffset", "iu", lambda o: product(offsets(o), BOUNDARIES),
        "(sii)", run_check("before")),
    Row("Text", "GetTextAtOffset", "iu", lambda o: product(offsets(o), BOUNDARIES),
        "(sii)", run_check("at")),
    Row("Text", "GetTextAfterOffset", "iu", lambda o: product(offsets(o), BOUNDARIES),
        "(sii)", run_check("after")),
    Row("Text", "GetTextAtOffset", "iu",
        lambda o: product(range(o.count + 1), (0, WORD_START, WORD_END, SENTENCE_START, 5)),
        "(sii)", run_check("at")),
    Row("Text", "GetStringAtOffset", "iu", lambda o: product(offsets(o), GRANULARITIES),
        "(sii)", lambda o, args, answer: in_text(o, answer[1], answer[2], answer[0])),
    Row("Text", "GetCharacterAtOffset", "i", lambda o: [(i,) for i in offsets(o)], "(i)"),
    Row("Text", "GetAttributeValue", "is",
        lambda o: product(offsets(o), ("", "font-family", HUGE_TEXT)), "(s)"),
    Row("Text", "GetAttributes", "i", lambda o: [(i,) for i in offsets(o)], "(a{ss}ii)",
        attribute_run),
    Row("Text", "GetAttributeRun", "ib", lambda o: product(offsets(o), (True, False)),
        "(a{ss}ii)", attribute_run),
    Row("Text", "GetDefaultAttributes", "", none, "(a{ss})"),
    Row("Text", "GetDefaultAttributeSet", "", none, "(a{ss})"),
    Row("Text", "GetCharacterExtents", "iu", lambda o: product(offsets(o), COORDS), "(iiii)"),
    Row("Text", "GetRangeExtents", "iiu", lambda o: product(ranges(o), COORDS), "(iiii)"),
    Row("Text", "GetOffsetAtPoint", "iiu", lambda o: product(points(o), COORDS), "(i)",
        within(lambda o: -1, lambda o: o.count)),
    Row("Text", "GetBoundedRanges", "iiiiuuu", boxes, "(a(iisv))", ranges_check),
    Row("Text", "GetBoundedRanges", "iiiiuuu",
        lambda o: [(LOWEST, LOWEST, 10, 10, 0, 0, 0), (HUGE - 5, HUGE - 5, 5, 5, 0, 0, 0)],
        "(a(iisv))", lambda o, a, answer: nothing(o, a, answer)),
    Row("Text", "GetNSelections", "", none, "(i)", within(lambda o: 0, lambda o: 1)),
    Row("Text", "GetSelection", "i", lambda o: [(i,) for i in indices(1)], "(ii)", span_check),
    Row("Text", "AddSelection", "ii", ranges, "(b)"),
    Row("Text", "SetSelection", "iii", lambda o: [
        (0, 0, o.count), (0, -1, HUGE), (1, 0, 1), (HUGE, 0, 0), (-1, 0, 0), (0, o.count, 0),
        (LOWEST, LOWEST, LOWEST)], "(b)"),
    Row("Text", "RemoveSelection", "i", lambda o: [(i,) for i in indices(1)], "(b)"),
    Row("Text", "SetCaretOffset", "i", lambda o: [(i,) for i in offsets(o)], "(b)"),
    Row("Text", "ScrollSubstringTo", "iiu", lambda o: product(ranges(o)[:4], (0, 7, HUGE_U)),
        "(b)"),
    Row("Text", "ScrollSubstringToPoint", "iiuii",
        lambda o: [(0, o.count, 0, LOWEST, HUGE), (-1, HUGE, HUGE_U, 0, 0)], "(b)"),

    # EditableText, on every input; each change is undone before the next call.
    Row("EditableText", "SetTextContents", "s", lambda o: [("",), (HUGE_TEXT,), ("abc",),
                                                           (o.text,)], "(b)",
        restore=restore_text),
    Row("EditableText", "InsertText", "isi", lambda o: [
        (0, "", 0), (o.count, "1", 1), (-1, "1", 1), (o.count + 1, "1", 1), (HUGE, "1", 1),
        (0, HUGE_TEXT, len(HUGE_TEXT)), (0, "12", HUGE), (0, "1", -1), (0, "1", LOWEST)], "(b)",
        restore=restore_text),
    # AT-SPI's CopyText answers nothing; Qt's bridge answers whether it copied.
    Row("EditableText", "CopyText", "ii", ranges, "(b)", restore=restore_text),
    Row("EditableText", "CutText", "ii", ranges, "(b)", restore=restore_text),
    Row("EditableText", "DeleteText", "ii", ranges, "(b)", restore=restore_text),
    Row("EditableText", "PasteText", "i", lambda o: [(i,) for i in offsets(o)], "(b)",
        restore=restore_text),

    # Properties, on every object and the root.
    Row(PROPERTIES, "Get", "ss", lambda o: [(ATSPI + i, n) for i, names in DOCUMENTED.items()
                                               for n in names], "(v)"),
    Row(PROPERTIES, "Get", "ss", lambda o: [(ATSPI + i, n) for i, n in METHODS_AS_PROPERTIES] +
        [("", "Name"), (ATSPI + "Accessible", ""), (ATSPI + "Accessible", "NoSuch"),
         ("org.example.Nothing", "x"), (HUGE_TEXT, HUGE_TEXT)], "(v)", refused),
    Row(PROPERTIES, "GetAll", "s", lambda o: [("",)] + [(ATSPI + i,) for i in DOCUMENTED],
        "(a{sv})", get_all_check),
    Row(PROPERTIES, "GetAll", "s", lambda o: [("org.example.Nothing",), (HUGE_TEXT,),
                                                 ("org.freedesktop.DBus.Properties",)],
        "(a{sv})", refused),
    Row(PROPERTIES, "Set", "ssv", values, "()", value_kept_unless_valid, snapshot=readable,
        restore=restore_value, only=lambda o: "Value" in o.interfaces),
    Row(PROPERTIES, "Set", "ssv", read_only_sets, "()", nothing_changed, snapshot=readable),
    Row(PROPERTIES, "Set", "ssv", lambda o: [
        (ATSPI + "Application", "Id", V("i", prop(o.path, "Application", "Id"))),
        (ATSPI + "Application", "Id", V("s", "x")), (ATSPI + "Application", "Id", V("d", 0.5))],
        "()", exact(lambda o: ()), only=lambda o: o is root),

    # Interfaces an object does not offer, wrong signatures and unknown names.
    Row("Text", "GetText", "ii", one(0, -1), "(s)", refused,
        only=lambda o: "Text" not in o.interfaces),
    Row("EditableText", "SetTextContents", "s", one("1"), "(b)", refused,
        only=lambda o: "EditableText" not in o.interfaces),
    Row("Component", "GetExtents", "u", one(0), "((iiii))", refused,
        only=lambda o: "Component" not in o.interfaces),
    Row("Action", "DoAction", "i", one(0), "(b)", refused,
        only=lambda o: "Action" not in o.interfaces),
    Row("Application", "GetLocale", "u", one(0), "(s)", refused,
        only=lambda o: "Application" not in o.interfaces),
    Row(PROPERTIES, "Get", "ss", one(ATSPI + "Value", "CurrentValue"), "(v)", refused,
        only=lambda o: "Value" not in o.interfaces),
]
for interface, member, signature, args in WRONG_SIGNATURES:
    ROWS.append(Row(interface, member, signature, lambda o, a=args: [a], None, refused,
                    only=lambda o: True))
ROWS += [Row("org.freedesktop.DBus.Introspectable", "Introspect", "", none, "(s)"),
         Row("org.freedesktop.DBus.Peer", "Ping", "", none, "()"),
         Row("org.freedesktop.DBus.Peer", "GetMachineId", "", none, "(s)")]


class Lost(Exception):
    pass


stderr_seen = os.path.getsize(stderr_path)


def noise():
    """What the program wrote to standard error since last asked."""
    global stderr_seen
    size = os.path.getsize(stderr_path)
    if size == stderr_seen:
        return ""
    with open(stderr_path, errors="replace") as f:
        f.seek(stderr_seen)
        written = f.read()
    stderr_seen = size
    return written


def make(path, row, args):
    """The call's outcome: ("answered", reply) or ("refused", error name); raises Lost
    when the program does not answer within BOUND seconds or has gone."""
    body = GLib.Variant("(%s)" % row.signature, tuple(args)) if row.signature else None
    try:
        reply = bus.call_sync(program, path, row.interface, row.member, body, None,
                              Gio.DBusCallFlags.NO_AUTO_START, BOUND * 1000, None)
        return "answered", reply
    except GLib.Error as error:
        remote = Gio.DBusError.get_remote_error(error)
        if remote is None or remote in LOST:
            raise Lost(remote or error.message)
        return "refused", remote


def describe(row, o, args):
    shown = ", ".join(repr(a) if not isinstance(a, str) or len(a) < 40 else "<%d characters>"
                      % len(a) for a in args)
    return "%s(%s) on %s" % (row, shown, o)


number = 0


class Tally:
    """What one row's calls came to, reported once the row is done (or the program lost)."""

    def __init__(self, row):
        self.row = row
        self.answered = self.refused = 0
        self.reached = set()
        self.problems = []

    def report(self):
        for problem in self.problems[:10]:
            report(False, problem)
        if len(self.problems) > 10:
            report(False, "%s: %d more calls like these" % (self.row, len(self.problems) - 10))
        if not self.problems and self.answered + self.refused:
            report(True, "%s(%s) on %d paths: %d answered and %d refused, each within %d s, "
                   "nothing on stderr" % (self.row, self.row.signature, len(self.reached),
                                          self.answered, self.refused, BOUND))


def run(tally, o, args):
    global number
    number += 1
    if number <= first_call:
        return
    row = tally.row
    what = describe(row, o, args)
    try:
        if row.snapshot is not None:
            o.snapshot = row.snapshot(o)
        start = time.monotonic()
        outcome, reply = make(o.path, row, args)
        took = time.monotonic() - start
        problem = "refused (%s)" % reply if outcome == "refused" and row.answered else None
        if outcome == "answered":
            if row.reply is not None and reply.get_type_string() != row.reply:
                problem = "answered %s, not %s" % (reply.get_type_string(), row.reply)
            elif row.check is not None:
                problem = row.check(o, args, reply.unpack())
        if row.restore is not None:
            try:
                row.restore(o)
            except GLib.Error as error:
                # A refused restore is an answer: the program is still there.
                remote = Gio.DBusError.get_remote_error(error)
                if remote is None or remote in LOST:
                    raise
                problem = "what it changed could not be undone (%s)" % error.message
    except (Lost, GLib.Error) as lost:
        tally.report()
        timed_out = "Timeout" in str(lost)
        written = noise()
        report(False, "%s: %s%s" % (
            what, "no answer within %d s" % BOUND if timed_out else
            "the program died or left the bus (%s)" % lost,
            "; it wrote to stderr: %s" % written.strip().replace("\n", " | ") if written else ""))
        print("next: %d" % number, flush=True)
        sys.exit(3)
    written = noise()
    if written:
        problem = "the program wrote to stderr: %s" % written.strip().replace("\n", " | ")
    tally.answered += outcome == "answered"
    tally.refused += outcome == "refused"
    tally.reached.add(o.path)
    if problem:
        tally.problems.append("%s: %s (%.2f s)" % (what, problem, took))


before = {o.path: o.text for o in objects if "Text" in o.interfaces}
for row in ROWS:
    tally = Tally(row)
    for o in objects:
        if row.only(o):
            for args in row.arguments(o):
                run(tally, o, args)
    tally.report()
for interface, member, signature, args, check in BAD_PATH_CALLS:
    tally = Tally(Row(interface, member, signature, None, None, check))
    for path in BAD_PATHS:
        nowhere = Object.__new__(Object)
        nowhere.path, nowhere.name, nowhere.role = path, "", "path"
        run(tally, nowhere, args)
    tally.report()

# The edge calls change nothing a person reads, but the points they set on the
# graph move its cursor, whose read-outs follow.
for o in objects:
    if o.path in before and o.window != CHART_TITLE:
        now = ask(o.path, ATSPI + "Text", "GetText", "ii", (0, -1))[0]
        report(now == before[o.path], "%s still reads %r" % (o, before[o.path]), now)
report(ask(ROOT, ATSPI + "Accessible", "GetRole")[0] > 0,
       "the program answers after %d calls on %d objects" % (number, len(objects)))
sys.exit(1 if failures else 0)
