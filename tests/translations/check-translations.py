#!/usr/bin/env python3
"""Holds each shipped translation to the texts the program shows now.

  check-translations.py EXTRACTOR LUPDATE LAYOUT RUNTIME-LIST PROGRAM-LIST TS-FILE...

lupdate is run, as the build's update target runs it, on a copy of each .ts file;
the check fails for a text without a finished translation, for an entry whose
text the program no longer has, and for a translation that drops or adds a
placeholder (%1), a mnemonic (&) or a line break of its source. Where a text's
comment says that a placeholder names something "without its article", the
translation must quote it (as an apposition after a noun that has its article),
since a bare name would make the sentence without the article the language needs.
"""

import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def lines(path):
    return [line for line in Path(path).read_text(encoding="utf-8").splitlines() if line]


def mnemonics(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


# A placeholder quoted in any of the usual ways: „%1“, "%1", «%1», ‚%1‘.
QUOTES = ("„“", '""', "«»", "»«", "‚‘", "“”")


def bare_names(comment, text):
    """The placeholders the comment says stand without their article and the text leaves bare."""
    bare = []
    for placeholder in re.findall(r"(%\d)[^%]*without its article", comment or ""):
        if not any(f"{o}{placeholder}{c}" in text for o, c in QUOTES):
            bare.append(placeholder)
    return bare


def faults_of(ts_path):
    faults = []
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            text = (translation.text or "") if translation is not None else ""
            where = f"{name}: {source!r}"
            if kind in ("vanished", "obsolete"):
                faults.append(f"obsolete: {where} is no longer a text of the program")
            elif kind == "unfinished" or not text:
                faults.append(f"untranslated: {where}")
            else:
                if sorted(set(re.findall(r"%\d", source))) != sorted(set(re.findall(r"%\d", text))):
                    faults.append(f"placeholders differ: {where} -> {text!r}")
                if mnemonics(source) != mnemonics(text):
                    faults.append(f"mnemonics differ: {where} -> {text!r}")
                if source.count("\n") != text.count("\n"):
                    faults.append(f"line breaks differ: {where} -> {text!r}")
                for placeholder in bare_names(message.findtext("comment"), text):
                    faults.append(f"{placeholder} stands without its article: {where} -> {text!r}")
    return faults


def main():
    extractor, lupdate, layout, runtime_list, program_list, *ts_files = sys.argv[1:]
    if not ts_files:
        print("check-translations: no .ts file given", file=sys.stderr)
        return 2
    failed = False
    with tempfile.TemporaryDirectory() as tmp:
        extracted = Path(tmp) / "ExtractedTexts.cpp"
        subprocess.run([extractor, str(extracted), layout, *lines(program_list)], check=True)
        sources = Path(tmp) / "sources.txt"
        sources.write_text("\n".join(lines(runtime_list) + [str(extracted)]) + "\n", encoding="utf-8")
        for ts in ts_files:
            copy = Path(tmp) / Path(ts).name
            shutil.copyfile(ts, copy)
            subprocess.run([lupdate, "-silent", "-locations", "none", f"@{sources}", "-ts", str(copy)],
                           check=True)
            faults = faults_of(copy)
            count = sum(1 for _ in ET.parse(copy).getroot().iter("message"))
            if faults:
                failed = True
                print(f"{Path(ts).name}: {len(faults)} of {count} entries need work:")
                for fault in faults:
                    print(f"  {fault}")
            else:
                print(f"{Path(ts).name}: all {count} texts translated, none obsolete")
    if failed:
        print("Run `cmake --build <build dir> --target update_translations`, then translate "
              "what is unfinished.")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
