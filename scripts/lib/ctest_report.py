#!/usr/bin/env python3
"""Runs CTest for scripts/test and reports it in a short form: on a terminal one progress line
kept up to date, elsewhere a line at each tenth of the tests; each failure as it comes with the end
of its output; at the end every skip with its reason and the phase's counts. No line is wider
than the terminal (COLUMNS, else 80). CTest's whole output goes to the log file, its results to a
JUnit file, from which the counts are read.

    ctest_report.py PHASE LOG JUNIT COUNTS -- CTEST-ARGUMENTS...

COUNTS receives "passed failed skipped". The exit status is CTest's."""
import os
import re
import shutil
import subprocess
import sys
import textwrap
import xml.etree.ElementTree as ET

FAILURE_LINES = 40  # of a failed test's output; the log holds all of it


def width():
    columns = os.environ.get("COLUMNS", "")
    if columns.isdigit() and int(columns) > 20:
        return int(columns)
    return shutil.get_terminal_size((80, 24)).columns if sys.stdout.isatty() else 80


def cut(line, columns):
    line = line.rstrip("\n").replace("\t", "  ")
    return line if len(line) <= columns else line[: columns - 3] + "..."


def skip_reason(output):
    """GTEST_SKIP's message, or the last line a script said before it exited 77."""
    lines = [line.strip() for line in (output or "").splitlines()]
    for i, line in enumerate(lines):
        if line.endswith(": Skipped"):
            reason = []
            for after in lines[i + 1:]:
                if after.startswith("[  SKIPPED ]"):
                    break
                reason.append(after)
            if any(reason):
                return " ".join(r for r in reason if r)
    said = [line for line in lines if line]
    return said[-1] if said else "no reason given"


def main():
    # CTest writes the JUnit file relative to the build folder, not to where it runs.
    phase, log_path, junit, counts_path = sys.argv[1], *map(os.path.abspath, sys.argv[2:5])
    ctest = sys.argv[sys.argv.index("--") + 1:]
    columns = width()
    tty = sys.stdout.isatty()
    status_line = re.compile(r"^\s*(\d+)/(\d+) Test\s+#\d+: (.*?)\s*\.*\s*"
                             r"(Passed|\*\*\*[A-Za-z].*?|Not Run.*?)\s+[\d.]+ sec\s*$")
    failed = []
    step = None
    shown_step = 0
    failure_output = None

    def flush_failure():
        nonlocal failure_output
        if failure_output is None:
            return
        name, lines = failure_output
        for line in lines[-FAILURE_LINES:]:
            print(cut("    " + line, columns))
        if len(lines) > FAILURE_LINES:
            print(cut(f"    ({len(lines) - FAILURE_LINES} earlier lines of {name} in {log_path})", columns))
        failure_output = None

    with open(log_path, "w", encoding="utf-8") as log:
        process = subprocess.Popen(ctest + ["--output-junit", junit], stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, text=True, errors="replace")
        for line in process.stdout:
            log.write(line)
            log.flush()
            match = status_line.match(line)
            if match:
                flush_failure()
                done, total, result = int(match[1]), int(match[2]), match[4]
                # A parameterised case's name ends with its parameter's bytes.
                name = re.sub(r"\s+# GetParam\(\) = .*$", "", match[3])
                if not re.match(r"(Passed|\*\*\*Skipped|Not Run \(Disabled\))", result):
                    failed.append(name)
                    if tty:
                        print("\r\033[K", end="")
                    print(cut(f"FAILED {name}: {result.strip('*')}", columns))
                    failure_output = (name, [])
                    continue
                if tty:
                    progress = f"{phase} [{done}/{total}] {name}"
                    print("\r\033[K" + cut(progress, columns), end="", flush=True)
                else:
                    step = done * 10 // total
                    if step > shown_step or done == total:
                        shown_step = step
                        print(cut(f"{phase}: {done}/{total} tests done, {len(failed)} failed", columns),
                              flush=True)
            elif failure_output is not None:
                # CTest's --output-on-failure: the failed test's output follows its line.
                if re.match(r"^\s*Start\s+\d+: ", line):
                    continue
                failure_output[1].append(line.rstrip("\n"))
        status = process.wait()
        flush_failure()
    if tty:
        print("\r\033[K", end="")

    passed = failures = skipped = 0
    try:
        cases = ET.parse(junit).getroot().iter("testcase")
    except (OSError, ET.ParseError) as e:
        print(cut(f"{phase}: no test results ({e}); CTest's end:", columns))
        with open(log_path, encoding="utf-8", errors="replace") as f:
            for line in f.readlines()[-10:]:
                print(cut("    " + line, columns))
        cases = []
        failures = 1
    for case in cases:
        if case.get("status") == "run":
            passed += 1
        elif case.find("skipped") is not None or case.get("status") in ("notrun", "disabled"):
            skipped += 1
            name = re.sub(r"\s+# GetParam\(\) = .*$", "", case.get("name", ""))
            print(cut(f"skipped {name}:", columns))
            for line in textwrap.wrap(skip_reason(case.findtext("system-out")), columns - 4):
                print("    " + line)
        else:
            failures += 1
    if status != 0 and failures == 0:
        failures = 1  # CTest failed without a failed test: no tests, or an error of its own
        print(cut(f"{phase}: CTest ended with status {status}; see {log_path}", columns))
    with open(counts_path, "w", encoding="utf-8") as f:
        f.write(f"{passed} {failures} {skipped}\n")
    return status


if __name__ == "__main__":
    sys.exit(main())
