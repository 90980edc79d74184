#!/usr/bin/env python3
"""Runs a command as a subreaper and ends with its exit status. Every process the command
leaves behind (a daemon it started, which would otherwise pass to init) becomes this one's
child; their pids and command lines go to the file named first, and they are ended."""
import ctypes
import os
import signal
import subprocess
import sys

PR_SET_CHILD_SUBREAPER = 36
report, command = sys.argv[1], sys.argv[2:]
if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
    sys.exit(f"orphans.py: cannot become a subreaper: {os.strerror(ctypes.get_errno())}")
status = subprocess.call(command)


def children():
    pids = []
    for task in os.listdir(f"/proc/{os.getpid()}/task"):
        with open(f"/proc/{os.getpid()}/task/{task}/children", encoding="ascii") as f:
            pids += [int(p) for p in f.read().split()]
    return pids


with open(report, "w", encoding="utf-8") as out:
    for pid in children():
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                line = f.read().replace(b"\0", b" ").decode(errors="replace").strip()
            out.write(f"{pid} {line}\n")
            os.kill(pid, signal.SIGTERM)
        except (FileNotFoundError, ProcessLookupError):
            pass
for _ in children():
    os.wait()
sys.exit(status if status >= 0 else 128 - status)
