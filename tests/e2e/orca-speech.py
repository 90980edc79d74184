"""What a blind user hears: the real program driven from the keyboard alone under
a real screen reader, Orca, whose debug log says each thing it speaks. Run
inside a private D-Bus session, with DISPLAY set to a running X server; argv[1]
is the program, argv[2] a folder for Orca's and speech-dispatcher's files.

Every step waits, bounded, for what it should make Orca say; a step ends with
the program's own words, the last thing it sends, so what Orca says in a step
is all there when it is checked. Prints one "ok: ..." or "FAIL: ..." line per
check and exits non-zero when any failed."""
import os
import re
import subprocess
import sys

from atspi_client import bus_launcher_owned, poll
from orca_session import WAIT, OrcaSession, speech_of, tools_missing

CALC_TITLE = "Ondel — Resonant Circuit Calculator"
CHART_TITLE = "Ondel — Reactance Chart"
DESIGN_TITLE = "Ondel — Circuit Design"

passed = 0
failed = 0


def check(what, ok, heard=None):
    global passed, failed
    if ok:
        passed += 1
        print("ok: %s" % what)
    else:
        failed += 1
        print("FAIL: %s%s" % (what, "" if heard is None else "; Orca said %r" % (heard,)))
    sys.stdout.flush()


class Listener:
    """Orca's speech since the last step began."""

    def __init__(self, log):
        self.log = log
        self.mark = log.mark()

    def said(self):
        return speech_of(self.log.lines(self.mark))

    def step(self, *keys, typed=None):
        """Presses the keys (xdotool names), or types the text, once the last step's
        speech is all in."""
        self.mark = self.log.mark()
        if keys:
            # One call, so that a key pressed twice (Orca's status-bar key) is a double press.
            subprocess.run(["xdotool", "key", "--delay", "80", *keys], check=True, timeout=WAIT)
        if typed is not None:
            subprocess.run(["xdotool", "type", "--delay", "80", typed], check=True, timeout=WAIT)

    def hears(self, words, seconds=WAIT):
        """Whether Orca says an utterance holding the words in this step, waiting for it."""
        return self.log.wait(lambda lines: any(words in s for s in speech_of(lines)), self.mark,
                             seconds)

    def took(self, typed):
        """Waits until Orca has taken the program's report of the text typed last,
        so that the next key does not pass it: Orca hears a key before the program
        does, and reads text that comes in after an Enter out as the Enter's."""
        last = ",%s) from" % typed[-1]  # the event's data: the character put in
        return self.log.wait(lambda lines: any("Dequeued object:text-changed:insert" in line and
                                               last in line for line in lines), self.mark)

    def next_utterance(self):
        """What Orca says first in this step, waiting for it; None if it says nothing."""
        if not self.log.wait(lambda lines: bool(speech_of(lines)), self.mark):
            return None
        return self.said()[0]

    def brailled(self, words):
        """Whether a braille line Orca shows in this step holds the words."""
        return any("BRAILLE LINE:" in line and words in line for line in self.log.lines(self.mark))

    def heard(self, words):
        return [s for s in self.said() if words in s]


def window(title):
    ids = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                          "^%s$" % title], capture_output=True, text=True,
                         timeout=WAIT).stdout.split()
    return ids[0] if ids else None


def focus(title):
    subprocess.run(["xdotool", "windowfocus", "--sync", window(title)], check=True, timeout=WAIT)


def calculator(ear):
    # Tab through the calculator: each input with its unit, each list with its unit in words.
    ear.step("alt+i")
    check("Alt+I: the inductance is heard as a text with its unit in words",
          ear.hears("in millihenry"), ear.said())
    ear.step("ctrl+a", typed="4.7")
    ear.took("4.7")
    ear.step("Tab")
    check("Tab: the inductance's list says its unit as shown and in words",
          ear.hears("millihenry") and any(s.startswith("mH") for s in ear.said()),
          ear.said())
    ear.step("shift+Tab")
    check("back on the inductance, its whole value is read, not cut short",
          ear.hears("4.7") and not any(s in ("4.", "4. selected.") for s in ear.said()),
          ear.said())

    # A prefix typed with the number, then Enter: the unit it chose, the results and
    # the lamp, once, without the rewritten number read out as well.
    ear.step("ctrl+a", typed="10u")
    ear.took("10u")
    ear.step("Return")
    summary = "10 microhenry; Resonant frequency 50.3293 kilohertz; 3 other results changed; " \
              "Results up to date"
    check("10u then Enter: the unit, the new results and the lamp are said",
          ear.hears(summary), ear.said())
    check("and said once, without the field's rewritten \"10\"",
          len(ear.heard(summary)) == 1 and "10" not in ear.said(), ear.said())

    # A unit chosen in its list, then the inductance as it was.
    ear.step("Tab")
    ear.hears("microhenry")
    ear.step("Down")
    check("Down in the list says the unit chosen and that the inputs changed",
          ear.hears("millihenry; Inputs changed"), ear.said())
    ear.step("alt+i", "ctrl+a", typed="1")
    ear.took("1")
    ear.step("Return")
    check("Enter calculates and says the new results",
          ear.hears("Resonant frequency 5.03293 kilohertz"), ear.said())

    # A refused input on Enter says why, in words, and where-am-I says it again.
    ear.step("alt+r")
    ear.hears("in ohm")
    ear.step("ctrl+a", typed="1x")
    ear.took("1x")
    ear.step("Return")
    check("a refused input on Enter says why, its units in words",
          ear.hears("Resistance is in ohm: use milliohm, ohm, kiloohm or megaohm."), ear.said())
    ear.step("KP_Enter")
    check("where-am-I on it reads the reason and the unit",
          ear.hears("in ohm") and any("use mΩ" in s for s in ear.said()), ear.said())
    ear.step("Escape")
    check("Escape brings the last value back and says it", ear.hears("1 ohm"), ear.said())

    # The lamp is the window's status, which Orca's status-bar key reads.
    ear.step("Insert+KP_Enter", "Insert+KP_Enter")
    check("Orca's status-bar key reads the lamp", ear.hears("Status status"), ear.said())

    # The results: Tab from the frequency's list and the commands to the first.
    ear.step("alt+f")
    ear.hears("in kilohertz")
    ear.step(*["Tab"] * 6)
    check("Tab reaches the resonant frequency, read whole with its unit",
          ear.hears("Resonant frequency read only text") and ear.hears("5.03293 kHz"),
          ear.said())
    ear.step("ctrl+c")
    check("Ctrl+C on a result is confirmed in words", ear.hears("copied 5.03293 kilohertz"),
          ear.said())
    ear.step("KP_Enter")
    check("where-am-I on a result reads it", ear.hears("5.03293 kHz"), ear.said())
    ear.step("alt+c")
    check("Alt+C on a result says the results stand", ear.hears("Results up to date"),
          ear.said())

    # The help box of a result.
    ear.step("Menu")
    check("the menu key on a result opens its help, read out",
          ear.hears("Resonant frequency value calculated from the entered capacitance"),
          ear.said())
    ear.step("Escape")
    focus(CALC_TITLE)


def review_lines(ear, last):
    """Orca's flat review read from the window's top line (Orca+KP_7) down, a line
    at a time (KP_9), up to the line holding the words given: all Orca said, in order,
    or with None last when a key got no answer."""
    said = []
    for key in ["Insert+KP_Home"] + ["KP_Page_Up"] * 15:
        ear.step(key)
        if ear.next_utterance() is None:
            return said + [None]
        said.extend(ear.said())
        if any(last in s for s in ear.said()):
            break
    return said


def flat_review(ear):
    # The help box closed, the focus is back on the result, which Orca reads first.
    ear.hears("5.03293 kHz")

    # The results stand: the lamp is read on a line of its own, not run into the
    # result beside it, and the results' rows are read as shown.
    lines = review_lines(ear, "Calculate")
    check("flat review reaches the commands' row", lines and lines[-1] is not None
          and "Calculate" in lines[-1], lines)
    check("flat review reads the resonant frequency's row",
          any(line.startswith("Resistance 1 Ω Resonant frequency 5.03293 kHz")
              for line in lines if line), lines)
    # A line read in review has no full stop; Orca ends the program's words with one.
    check("flat review reads the lamp as a line of its own",
          "Results up to date" in lines, lines)
    check("and the line of Inductive Q is the result alone",
          any(line and re.fullmatch(r"Inductive Q [0-9.]+", line) for line in lines), lines)

    # An input edited: the lamp's line says so, and a stale result reviewed as an
    # object (Orca+KP_5) is heard with its note.
    ear.step("alt+r")
    ear.hears("in ohm")
    ear.step("ctrl+a", typed="2")
    ear.took("2")
    ear.hears("Inputs changed")
    lines = review_lines(ear, "Calculate")
    check("flat review reads the red lamp as a line of its own", "Inputs changed" in lines,
          lines)
    ear.step("alt+f")
    ear.hears("in kilohertz")
    ear.step(*["Tab"] * 6)
    # Focus reads the note last, so that it is all in before the review's key.
    ear.hears("Out of date: the inputs changed since this was calculated")
    ear.step("Insert+KP_Begin")
    check("flat review of a stale result reads its note",
          ear.hears("Out of date: the inputs changed since this was calculated"), ear.said())
    ear.step("alt+r", "ctrl+a", typed="1")
    ear.took("1")
    ear.step("Return")
    ear.hears("Results up to date")


def chart(ear):
    ear.step("alt+h")
    check("Alt+H: the chart is heard as \"Reactance chart\", once",
          ear.hears("Reactance chart") and not ear.heard("chart chart"), ear.said())
    focus(CHART_TITLE)
    steps = [("Right", "1.005 kilohertz, inductive 6.31 ohm, capacitive 158 ohm"),
             ("Left", "1 kilohertz, inductive 6.28 ohm, capacitive 159 ohm"),
             ("Page_Up", "1.259 kilohertz, inductive 7.91 ohm, capacitive 126 ohm"),
             ("Home", "100 hertz, inductive 628 milliohm, capacitive 1.59 kiloohm"),
             ("f", "5.033 kilohertz, inductive 31.6 ohm, capacitive 31.6 ohm"),
             ("plus", "frequency from"),
             ("ctrl+0", "frequency from 100 hertz to 10 kilohertz"),
             # Ctrl+0 draws the first view's sweep again, and the cursor takes its point
             # nearest the resonance.
             ("z", "inductive 31.6 ohm, capacitive 31.6 ohm, impedance 1 ohm"),
             ("b", "Bandwidth, Tolerance ±10 percent L, ±5 percent C shown"),
             ("b", "Bands hidden"),
             ("z", "Impedance hidden; 5.03")]
    for key, words in steps:
        ear.step(key)
        check("%s on the chart is said: %s" % (key, words), ear.hears(words), ear.said())
        if key == "Right":
            check("braille shows the point as the description counts it",
                  ear.brailled("point 502 of 1000"))
    ear.step("KP_Enter")
    check("where-am-I on the chart reads its whole description",
          ear.hears("Chart for L = 1 mH, C = 1 µF") and ear.hears("Marker F = 1 kHz"), ear.said())
    focus(CALC_TITLE)


def design(ear):
    ear.step("alt+d")
    check("Alt+D: the Design window is heard, at its first figure",
          ear.hears("Circuit Design frame") and ear.hears("Characteristic impedance"), ear.said())
    focus(DESIGN_TITLE)
    ear.step("alt+s")
    check("Alt+S: the Design window's series list says its series",
          ear.hears("Series combo box") and ear.hears("E12"), ear.said())
    ear.step("Down")
    check("Down in the series says the series and the parts it gives",
          ear.hears("E24; Standard capacitance below"), ear.said())
    ear.step("alt+i")
    check("the inductance tolerance is heard with its unit in words",
          ear.hears("Inductance tolerance") and ear.hears("in percent"), ear.said())
    ear.step("ctrl+a", typed="20")
    check("a tolerance typed says the resonant frequencies it moves",
          ear.hears("Lowest resonant frequency"), ear.said())
    ear.step("alt+r")
    check("Alt+R: the circuit list says the circuit chosen",
          ear.hears("Circuit combo box") and ear.hears("Series circuit"), ear.said())
    ear.step("Down")
    check("Down chooses the parallel tank, said in words",
          ear.hears("Parallel tank"), ear.said())
    ear.step("alt+o", "Tab")
    check("Tab from the solve list reaches the capacitance pair in parallel",
          ear.hears("Standard capacitance pair in parallel"), ear.said())


def main():
    missing = tools_missing()
    if missing:
        print("skipped: needs %s (scripts/install-deps test)" % ", ".join(missing),
              file=sys.stderr)
        return 77
    program, folder = sys.argv[1], sys.argv[2]
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    session = OrcaSession(folder)
    ondel = None
    try:
        if poll(bus_launcher_owned) is None:
            check("the accessibility bus starts", False)
            return 1
        session.start()
        check("Orca starts and says so",
              session.log.wait(lambda lines: "Screen reader on." in speech_of(lines)))
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # With the address given, Qt 6.4 connects to the bus but never registers.
        env.pop("AT_SPI_BUS_ADDRESS", None)
        ear = Listener(session.log)
        ondel = subprocess.Popen([program], env=env)
        if window(CALC_TITLE) is None:
            check("the calculator window maps", False)
            return 1
        focus(CALC_TITLE)
        # The wait takes in the program's whole start-up, which the sanitizers slow down.
        check("Orca reads the calculator's first input",
              ear.hears("Resistance text", 3 * WAIT), ear.said())
        calculator(ear)
        flat_review(ear)
        chart(ear)
        design(ear)
        bad = [line for line in session.log.lines() if "bad content sent to speak()" in line]
        check("Orca was never sent anything it cannot speak", not bad, bad[:3])
    finally:
        if ondel is not None:
            ondel.terminate()
            ondel.wait()
        session.stop()
        launcher.terminate()
        launcher.wait()
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
