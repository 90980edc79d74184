#!/usr/bin/env python3
"""Holds each shipped translation to the texts the program shows now.

  check-translations.py EXTRACTOR LUPDATE LAYOUT RUNTIME-LIST PROGRAM-LIST TS-FILE...

lupdate is run, as the build's update target runs it, on a copy of each .ts file;
the check fails for a text without a finished translation, for an entry whose
text the program no longer has, and for a translation that drops or adds a
placeholder (%1), a mnemonic (&) or a line break of its source.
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
