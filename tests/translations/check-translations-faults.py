#!/usr/bin/env python3
"""The translations' check finds each fault it is there for, in a small .ts of its own.

  check-translations-faults.py CHECK-TRANSLATIONS.PY
"""

import runpy
import sys
import tempfile
from pathlib import Path

NAMED = "%1 names a quantity as its label does, without its article"

# (source, comment, translation, the fault expected or None)
CASES = [
    ("%1 is in %2: use %3.", NAMED, "%1 wird in %2 angegeben: Verwenden Sie %3.",
     "%1 stands without its article"),
    ("%1 needs a prefix here: use %2.", NAMED,
     "Für die Größe „%1“ ist hier ein Vorsatz nötig: Verwenden Sie %2.", None),
    ("%1 has more than one decimal mark.", None, "%1 hat mehr als ein Dezimaltrennzeichen.", None),
    ("Too large: %1", None, "Zu groß", "placeholders differ"),
    ("&Quit", None, "Beenden", "mnemonics differ"),
    ("Enter a number.", None, "", "untranslated"),
]


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def main():
    # The check's functions, read from its file as a script's globals.
    faults_of = runpy.run_path(sys.argv[1])["faults_of"]
    failed = False
    with tempfile.TemporaryDirectory() as tmp:
        for source, comment, translation, expected in CASES:
            ts = Path(tmp) / "case.ts"
            note = f"<comment>{escape(comment)}</comment>" if comment else ""
            ts.write_text(
                '<?xml version="1.0" encoding="utf-8"?>\n<TS version="2.1" language="de_DE">\n'
                f"<context><name>Input</name><message><source>{escape(source)}</source>{note}"
                f"<translation>{escape(translation)}</translation></message></context></TS>\n",
                encoding="utf-8")
            faults = faults_of(ts)
            found = [f for f in faults if expected and f.startswith(expected)]
            if (expected and len(found) != 1) or (not expected and faults):
                failed = True
                print(f"{source!r} -> {translation!r}: expected {expected or 'no fault'}, "
                      f"found {faults}")
    print("the check found each fault" if not failed else "the check missed a fault")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
