#!/usr/bin/python3
"""Measures Ondel and its floors from outside, on an X server of its own (Xvfb),
by the damage the server reports on their windows.

Every top-level window is given a Damage object (raw rectangles) when it is
created, before it can be mapped, so no drawing to it is missed. Times are taken
on this client's clock when an event is read, against the moment just before the
input (or the process start) was sent.

- start-up: from spawning the process to the first DamageNotify on the
  calculator window after its MapNotify (the first rectangle its first paint
  puts on the screen). The probes exit at that paint. Beside the program's
  probe stand two floors: plain Qt with the program's widgets and a hidden
  chart view, and the same calculator window alone, without Qt Charts.
- first chart show: Alt+H, once the calculator is still after its start, to
  the last DamageNotify on the chart window; the floors' chart window takes
  the size the program's had.
- chart request: a click on the Chart button, found as the first rectangle the
  calculator repaints after Alt+H, which opens the chart once at the start. The
  calculator window gets the input focus and the button is pressed, as a
  desktop does on a press; once the screen is still, the time runs from the
  release, which clicks, to the last DamageNotify on the chart window: the last
  one before a quiet period with none. A chart drawn again from the same sweep
  may repaint nothing of the chart window; the time then runs to the released
  button's last repaint on the calculator.
- cursor move: the chart window gets the input focus and a click in the plot
  focuses the graph; after one untimed move (the first one shows the read-outs),
  Right (or Left, to stay on the sweep), from the press to the last
  DamageNotify on the chart window.
- first move after a request: a chart request, untimed, then the chart window
  gets the input focus back and the next move is timed as above; it is the
  move that finds the read-outs as the request left them.
- first move after a new circuit: Alt+I in the calculator, a new inductance
  typed and Enter, which calculates and redraws the shown chart from the new
  circuit (the read-outs are then the previous chart's, and the program marks
  them so); the chart window gets the input focus back and the next move is
  timed as above. The floor replots its chart from the new value on Enter.
- new circuit: that Enter itself, from the press to the last DamageNotify on
  the chart window it redraws; the naive floor also raises and activates its
  chart window then.
- toggles and zoom: Z (the impedance trace), B (the bands), = and - (a zoom
  step in and out about the cursor) on the focused graph, each from the press
  to the last DamageNotify on the chart window.

With --callgrind each program runs under callgrind instead, and every reaction
is counted in instructions: the counters are zeroed just before the input and
dumped once the window has been still for a longer quiet period, so that each
dump holds that reaction alone (and the little the idle event loop costs).

Each damage rectangle on the chart window is counted; one that covers at least
99 % of the window counts as a full-window repaint. The repainted share is the
rectangles' summed area over the window's, so a repaint of the whole chart view
(about 90 % of the window at 800×600) shows apart from one of its plot area.

Runs of the program and of its floor alternate, so that both meet the same
machine; the results are written as JSON for bench/table.py.
"""

import argparse
import json
import os
import select
import statistics
import subprocess
import sys
import time

from Xlib import X, XK, display as xdisplay, error as xerror
from Xlib.ext import damage

QUIET = 0.1  # seconds without damage that end a reaction
GIVE_UP = 5.0  # seconds; a window that stays still this long fails the run
# Under callgrind a reaction runs some fifty times slower, with longer pauses.
CALLGRIND_QUIET = 1.0
CALLGRIND_GIVE_UP = 120.0
BLINK = 0.5  # seconds between a text cursor's blinks, Qt's default
FULL_WINDOW = 0.99  # fraction of the window a rectangle covers to count as a full repaint
SCREEN = (4200, 2200)  # room for the calculator beside a 3200×2000 chart window
SIZES = ((800, 600), (3200, 2000))


def fail(message):
    print(f"xpath: {message}", file=sys.stderr)
    sys.exit(1)


class Xvfb:
    def __init__(self, log_path):
        read_end, write_end = os.pipe()
        self.log = open(log_path, "w")
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-noreset", "-screen", "0",
             f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=self.log, stderr=self.log)
        os.close(write_end)
        with os.fdopen(read_end) as f:
            number = f.readline().strip()
        if not number:
            fail(f"Xvfb did not start, see {log_path}")
        self.name = f":{number}"

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.log.close()


class Watcher:
    """Follows top-level windows and their damage on one display."""

    def __init__(self, name):
        self.display = xdisplay.Display(name)
        for ext in ("DAMAGE", "XTEST"):
            if not self.display.has_extension(ext):
                fail(f"the X server has no {ext} extension")
        self.display.damage_query_version()
        # A window can be gone before its Damage object is made; that is no fault.
        self.display.set_error_handler(lambda err, req: None)
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.display.sync()
        self.damage_event = self.display.extension_event.DamageNotify
        self.counter = None  # a Callgrind while the program runs under callgrind
        self.reset()

    def reset(self):
        self.titles = {}  # mapped window -> title
        self.mapped_at = {}
        # (time, window, x, y, width, height, window width, window height)
        self.damage = []

    def window_named(self, suffix):
        for window, title in self.titles.items():
            if title.endswith(suffix):
                return window
        return None

    def title(self, window):
        try:
            atom = self.display.intern_atom("_NET_WM_NAME")
            prop = window.get_full_property(atom, 0)
            if prop is None:
                prop = window.get_full_property(X.XA_WM_NAME, 0)
        except xerror.XError:
            return ""
        if prop is None:
            return ""
        value = prop.value
        return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)

    def pump(self, timeout):
        """Reads the events that come within timeout seconds; false when none came."""
        self.display.flush()
        if not self.display.pending_events():
            ready, _, _ = select.select([self.display.fileno()], [], [], timeout)
            if not ready:
                return False
        now = time.perf_counter()
        got = False
        # pending_events reads what the socket holds without blocking; a reply
        # or an ignored error can make it readable without an event.
        while self.display.pending_events():
            self.handle(self.display.next_event(), now)
            got = True
        return got

    def handle(self, event, now):
        if event.type == X.CreateNotify and event.parent == self.root:
            event.window.damage_create(damage.DamageReportRawRectangles)
        elif event.type == X.MapNotify:
            self.titles[event.window.id] = self.title(event.window)
            self.mapped_at[event.window.id] = now
        elif event.type == self.damage_event:
            g = event.drawable_geometry
            a = event.area
            self.damage.append((now, event.drawable.id, a.x, a.y, a.width, a.height, g.width,
                                g.height))

    def wait_for(self, condition, what):
        deadline = time.perf_counter() + GIVE_UP
        while not condition():
            if time.perf_counter() > deadline:
                fail(f"gave up waiting for {what}")
            self.pump(0.05)

    def settle(self, window=None):
        """Reads events until none has come for the quiet period; given a
        window, until no damage has come on it for that long, whatever else
        (a text cursor blinking in another window) goes on meanwhile."""
        if window is None:
            while self.pump(QUIET):
                pass
            return
        still_since = time.perf_counter()
        while time.perf_counter() - still_since < QUIET:
            seen = len(self.damage)
            self.pump(QUIET)
            if any(d[1] == window for d in self.damage[seen:]):
                still_since = time.perf_counter()

    def reaction(self, window, start, send, also=None):
        """Sends input, then returns the time from start to the last damage on
        window (or on the window also, when that comes later or window has
        none), the rectangles on window, the full-window ones among them and the
        share of window they cover together. Under callgrind the time is
        replaced by the instructions the reaction took."""
        first = len(self.damage)
        if self.counter:
            self.counter.zero()
            start = time.perf_counter()
        send()
        self.display.flush()
        watched = {window} if also is None else {window, also}
        deadline = time.perf_counter() + GIVE_UP
        while not any(d[1] in watched for d in self.damage[first:]):
            if time.perf_counter() > deadline:
                fail("no damage after the input")
            self.pump(0.05)
        self.settle(window)
        if also is not None:
            self.settle(also)
        return self.summed(first, window, start, watched)

    def summed(self, first, window, start, watched=None):
        """The reaction whose damage begins at index first: the time from
        start to the last damage on the watched windows (window alone unless
        given), or under callgrind the instructions since the counters were
        zeroed; the rectangles on window, the full-window ones among them and
        the share of window they cover together."""
        watched = watched or {window}
        mine = [d for d in self.damage[first:] if d[1] == window]
        last = max(d[0] for d in self.damage[first:] if d[1] in watched)
        full = sum(1 for d in mine if d[4] * d[5] >= FULL_WINDOW * d[6] * d[7])
        share = sum(d[4] * d[5] / (d[6] * d[7]) for d in mine)
        cost = self.counter.dump() if self.counter else last - start
        return cost, len(mine), full, share

    def key(self, keysym, press):
        code = self.display.keysym_to_keycode(keysym)
        self.display.xtest_fake_input(X.KeyPress if press else X.KeyRelease, code)

    def click(self, x, y):
        self.display.xtest_fake_input(X.MotionNotify, x=x, y=y, root=self.root)
        self.display.xtest_fake_input(X.ButtonPress, 1)
        self.display.xtest_fake_input(X.ButtonRelease, 1)

    def focus(self, window):
        self.display.create_resource_object("window", window).set_input_focus(
            X.RevertToParent, X.CurrentTime)


class Callgrind:
    """Counts a program's instructions under callgrind, reaction by reaction."""

    def __init__(self, folder, label):
        self.folder = folder
        self.out = os.path.join(folder, f"callgrind-{label}.out")
        self.pid = None
        self.what = "reaction"  # what the next dump is named after
        self.counts = {}

    def wrap(self, command):
        return ["valgrind", "--tool=callgrind", f"--callgrind-out-file={self.out}",
                "--dump-instr=no"] + command

    def control(self, *args):
        subprocess.run(["callgrind_control", *args, str(self.pid)], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def zero(self):
        self.control("--zero")

    def dump(self):
        """Dumps the counters and returns the instructions since they were zeroed."""
        before = set(self.dumps())
        self.control("--dump")
        deadline = time.perf_counter() + CALLGRIND_GIVE_UP
        while True:
            new = [p for p in self.dumps() if p not in before]
            if new:
                path = new[0]
                # The file is complete once its totals line is written.
                total = callgrind_total(path)
                if total is not None:
                    # Kept, named after the reaction, for callgrind_annotate.
                    n = self.counts[self.what] = self.counts.get(self.what, 0) + 1
                    os.replace(path, f"{self.out}.{self.what}-{n}")
                    return total
            if time.perf_counter() > deadline:
                fail("callgrind wrote no dump")
            time.sleep(0.05)

    def dumps(self):
        folder = os.path.dirname(self.out)
        name = os.path.basename(self.out)
        return [os.path.join(folder, f) for f in os.listdir(folder)
                if f.startswith(name + ".") and f[len(name) + 1:].isdigit()]


def callgrind_total(path):
    with open(path) as f:
        for line in f:
            if line.startswith("totals:") or line.startswith("summary:"):
                return int(line.split()[1])
    return None


def measure_startup(watcher, command, env):
    watcher.reset()
    start = time.perf_counter()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)

    def calculator():
        window = watcher.window_named("Calculator")
        if window is None and watcher.mapped_at:
            # The probe exits at its first paint, and can be gone before its
            # title is read; it maps no other window.
            window = min(watcher.mapped_at, key=watcher.mapped_at.get)
        return window

    def first_paint():
        window = calculator()
        return window is not None and any(
            d[1] == window and d[0] >= watcher.mapped_at[window] for d in watcher.damage)

    watcher.wait_for(first_paint, f"the first paint of {command[0]}")
    window = calculator()
    painted = next(d[0] for d in watcher.damage
                   if d[1] == window and d[0] >= watcher.mapped_at[window])
    if process.wait(timeout=GIVE_UP) != 0:
        fail(f"{command[0]} exited with status {process.returncode}")
    watcher.settle()
    return painted - start


class Session:
    """One running program with its chart window opened at a given size."""

    def __init__(self, watcher, command, env, size, button=None):
        """Given where the calculator's Chart button is, the chart is opened
        by a click there, which is timed; otherwise by Alt+H, which finds it."""
        self.watcher = watcher
        watcher.reset()
        if watcher.counter:
            command = watcher.counter.wrap(command)
        self.process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        if watcher.counter:
            watcher.counter.pid = self.process.pid
        watcher.wait_for(lambda: watcher.window_named("Calculator"), "the calculator window")
        self.calculator = watcher.window_named("Calculator")
        watcher.wait_for(lambda: any(d[1] == self.calculator for d in watcher.damage),
                         "the calculator's first paint")
        # The focused input's text cursor blinks until the Chart button takes the
        # focus, so under callgrind's long quiet period only time is waited.
        still = 0 if QUIET > BLINK else None
        watcher.settle(still)
        display = watcher.display
        calc = display.create_resource_object("window", self.calculator)
        calc.configure(x=0, y=0)
        watcher.focus(self.calculator)
        watcher.settle(still)
        first = len(watcher.damage)
        if button is None:
            # Alt+H opens the chart; the first thing it repaints is the Chart
            # button, pressed, which tells where later clicks should go. A
            # shortcut clicks its button only after showing it pressed for a
            # while, so this opening is not timed.
            watcher.key(XK.XK_Alt_L, True)
            watcher.key(XK.XK_h, True)
            watcher.key(XK.XK_h, False)
            watcher.key(XK.XK_Alt_L, False)
            watcher.wait_for(lambda: watcher.window_named("Chart"), "the chart window")
            pressed = next(d for d in watcher.damage[first:] if d[1] == self.calculator)
            self.button = (pressed[2] + pressed[4] // 2, pressed[3] + pressed[5] // 2)
            self.first_show = None
        else:
            # A click on Chart, timed from the release as a chart request is.
            self.button = button
            watcher.display.xtest_fake_input(X.MotionNotify, x=button[0], y=button[1],
                                             root=watcher.root)
            watcher.display.xtest_fake_input(X.ButtonPress, 1)
            watcher.settle(still)
            first = len(watcher.damage)
            self.name_next("first-show")
            if watcher.counter:
                watcher.counter.zero()
            start = time.perf_counter()
            watcher.display.xtest_fake_input(X.ButtonRelease, 1)
            watcher.wait_for(lambda: watcher.window_named("Chart"), "the chart window")
        self.chart = watcher.window_named("Chart")
        watcher.wait_for(lambda: any(d[1] == self.chart for d in watcher.damage[first:]),
                         "the chart's first paint")
        watcher.settle(self.chart)
        if button is not None:
            self.first_show = watcher.summed(first, self.chart, start)
        geometry = display.create_resource_object("window", self.chart).get_geometry()
        self.shown_size = (geometry.width, geometry.height)
        width = calc.get_geometry().width
        display.create_resource_object("window", self.chart).configure(
            x=width + 20, y=0, width=size[0], height=size[1])
        watcher.settle()
        self.size = size

    def chart_request(self):
        """A click on Chart in the calculator window, which a desktop makes the
        active window on the press; timed from the release, which clicks."""
        w = self.watcher
        w.focus(self.calculator)
        w.display.xtest_fake_input(X.MotionNotify, x=self.button[0], y=self.button[1],
                                   root=w.root)
        w.display.xtest_fake_input(X.ButtonPress, 1)
        w.settle()
        self.name_next("chart")
        start = time.perf_counter()
        # A chart that is already drawn may repaint nothing, and the released
        # button is then the last thing on the screen.
        return w.reaction(self.chart, start,
                          lambda: w.display.xtest_fake_input(X.ButtonRelease, 1),
                          also=self.calculator)

    def name_next(self, what):
        if self.watcher.counter:
            self.watcher.counter.what = what

    def cursor_move(self, key, what="move"):
        w = self.watcher
        self.name_next(what)
        start = time.perf_counter()

        def press():
            w.key(key, True)
            w.key(key, False)

        return w.reaction(self.chart, start, press)

    def first_move_after_request(self, key):
        """A chart request, untimed, then the chart window focused again and
        the next move timed."""
        self.chart_request()
        self.watcher.focus(self.chart)
        self.watcher.settle()
        return self.cursor_move(key, "first-move")

    def new_circuit(self, value):
        """A new inductance typed in the calculator and Enter, which
        calculates and redraws the shown chart; timed from the press of Enter
        to the chart window's last damage."""
        w = self.watcher
        w.focus(self.calculator)
        w.settle(self.chart)
        chosen = len(w.damage)
        w.key(XK.XK_Alt_L, True)
        w.key(XK.XK_i, True)
        w.key(XK.XK_i, False)
        w.key(XK.XK_Alt_L, False)
        w.key(XK.XK_Control_L, True)
        w.key(XK.XK_a, True)
        w.key(XK.XK_a, False)
        w.key(XK.XK_Control_L, False)
        w.display.flush()
        w.wait_for(lambda: any(d[1] == self.calculator for d in w.damage[chosen:]),
                   "the inductance chosen")
        w.settle(0 if QUIET > BLINK else self.calculator)
        typed = len(w.damage)
        for digit in value:
            keysym = XK.string_to_keysym(digit)
            w.key(keysym, True)
            w.key(keysym, False)
        w.display.flush()
        # The typed text on the screen, then the focused input's text cursor
        # blinks, so under callgrind's long quiet period only time is waited;
        # otherwise the calculator.
        w.wait_for(lambda: any(d[1] == self.calculator for d in w.damage[typed:]),
                   "the typed inductance")
        w.settle(0 if QUIET > BLINK else self.calculator)
        self.name_next("new-circuit")
        start = time.perf_counter()

        def enter():
            w.key(XK.XK_Return, True)
            w.key(XK.XK_Return, False)

        return w.reaction(self.chart, start, enter)

    def first_move_after_new_circuit(self, key):
        """After a new circuit, the chart window focused again and the next
        move timed."""
        w = self.watcher
        w.focus(self.chart)
        w.settle()
        return self.cursor_move(key, "new-circuit-move")

    def graph_key(self, keysym, what):
        """A key on the focused graph, timed to the chart window's last damage."""
        return self.cursor_move(keysym, what)

    def focus_graph(self):
        w = self.watcher
        w.focus(self.chart)
        geometry = w.display.create_resource_object("window", self.chart).get_geometry()
        x = geometry.x + self.size[0] // 2
        y = geometry.y + int(self.size[1] * 0.4)
        w.click(x, y)
        w.settle()

    def close(self):
        self.process.terminate()
        self.process.wait()
        self.watcher.settle()


def summary(samples):
    times = [s[0] for s in samples]
    return {
        "median": statistics.median(times),
        "min": min(times),
        "max": max(times),
        "runs": len(times),
        "damage_median": statistics.median(s[1] for s in samples),
        "full_median": statistics.median(s[2] for s in samples),
        "full_max": max(s[2] for s in samples),
        "share_median": statistics.median(s[3] for s in samples),
    }


def measure_sessions(watcher, programs, env, sessions, requests, results):
    """Each program in turn, sessions times per window size. The naive floor
    differs from the floor only in its chart requests and new circuits, so
    only those are measured on it."""
    first_show = {name: [] for name in programs if name != "naive"}
    # Where each program's Chart button is and the size of the program's chart
    # window, from a session of each, uncounted.
    buttons = {}
    counter, watcher.counter = watcher.counter, None
    shown_size = None
    for name, command in programs.items():
        if name != "ondel" and shown_size:
            command = command + ["--chart-size", f"{shown_size[0]}x{shown_size[1]}"]
        s = Session(watcher, command, env, SIZES[0])
        buttons[name] = s.button
        if name == "ondel":
            shown_size = s.shown_size
        s.close()
    watcher.counter = counter
    for size in SIZES:
        label = f"{size[0]}x{size[1]}"
        kinds = ("chart", "cursor", "first move", "new circuit", "new circuit move", "toggle Z",
                 "toggle B", "zoom")
        samples = {kind: {name: [] for name in programs} for kind in kinds}
        for _ in range(sessions):
            for name, command in programs.items():
                if watcher.counter:
                    watcher.counter = Callgrind(watcher.counter.folder, f"{name}-{label}")
                if name != "ondel" and shown_size:
                    command = command + ["--chart-size", f"{shown_size[0]}x{shown_size[1]}"]
                s = Session(watcher, command, env, size, buttons[name])
                if name in first_show:
                    first_show[name].append(s.first_show)
                for _ in range(requests):
                    samples["chart"][name].append(s.chart_request())
                naive = name == "naive"
                if not naive:
                    s.focus_graph()
                    # The first move also shows the read-outs; it is not timed.
                    s.cursor_move(XK.XK_Right)
                    for i in range(requests):
                        samples["cursor"][name].append(
                            s.cursor_move(XK.XK_Left if i % 2 else XK.XK_Right))
                    for i in range(requests):
                        samples["first move"][name].append(
                            s.first_move_after_request(XK.XK_Left if i % 2 else XK.XK_Right))
                # The example circuit's 1 mH, then 2 mH, and back.
                for i in range(requests):
                    samples["new circuit"][name].append(s.new_circuit("2" if i % 2 == 0 else "1"))
                    if not naive:
                        samples["new circuit move"][name].append(
                            s.first_move_after_new_circuit(XK.XK_Left if i % 2 else XK.XK_Right))
                if not naive:
                    for kind, keys in (("toggle Z", (XK.XK_z, XK.XK_z)),
                                       ("toggle B", (XK.XK_b, XK.XK_b)),
                                       ("zoom", (XK.XK_equal, XK.XK_minus))):
                        what = kind.replace(" ", "-")
                        for i in range(requests):
                            samples[kind][name].append(s.graph_key(keys[i % 2], what))
                s.close()
        for kind, by_program in samples.items():
            results[f"{kind} {label}"] = {n: summary(v) for n, v in by_program.items() if v}
    results["first show"] = {n: summary(v) for n, v in first_show.items()}


def main():
    global QUIET, GIVE_UP
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("bin", help="the bench build folder")
    parser.add_argument("program", help="the program itself")
    parser.add_argument("out", help="the JSON file to write")
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--sessions", type=int, default=3,
                        help="program starts per program and window size")
    parser.add_argument("--requests", type=int, default=None,
                        help="chart requests and cursor moves per session (20; 3 with --callgrind)")
    parser.add_argument("--probe", default=None,
                        help="the program's start-up probe (the bench build's by default)")
    parser.add_argument("--callgrind", action="store_true",
                        help="count each reaction's instructions instead of timing it "
                             "(no start-up; one session, --requests 3 unless given)")
    args = parser.parse_args()
    out_dir = os.path.dirname(os.path.abspath(args.out))

    server = Xvfb(os.path.join(out_dir, "xpath-xvfb.log"))
    env = dict(os.environ, DISPLAY=server.name)
    env.pop("QT_QPA_PLATFORM", None)
    results = {}
    programs = {"ondel": [args.program],
                "floor": [os.path.join(args.bin, "xpath_floor")],
                "naive": [os.path.join(args.bin, "xpath_floor"), "--reactivate"]}
    try:
        watcher = Watcher(server.name)
        if args.callgrind:
            QUIET, GIVE_UP = CALLGRIND_QUIET, CALLGRIND_GIVE_UP
            watcher.counter = Callgrind(out_dir, "session")
            measure_sessions(watcher, programs, env, 1, args.requests or 3, results)
        else:
            probes = {"ondel": [args.probe or os.path.join(args.bin, "ondel_startup_probe")],
                      "floor": [os.path.join(args.bin, "startup_floor40")],
                      "plain": [os.path.join(args.bin, "startup_floor_plain")]}
            startup = {name: [] for name in probes}
            for _ in range(args.runs):
                for name, command in probes.items():
                    startup[name].append(measure_startup(watcher, command, env))
            results["startup"] = {name: {"median": statistics.median(t), "min": min(t),
                                         "max": max(t), "runs": len(t)}
                                  for name, t in startup.items()}
            measure_sessions(watcher, programs, env, args.sessions, args.requests or 20, results)
    finally:
        server.stop()
    with open(args.out, "w") as f:
        json.dump(results, f, indent=2)


if __name__ == "__main__":
    main()
