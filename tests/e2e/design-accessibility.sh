#!/usr/bin/env bash
# The Design window through the accessibility bus (AT-SPI), on a private session
# bus under a private Xvfb: its values read, a series chosen and a tolerance set.
[ $# -eq 1 ] || { echo "usage: $0 PATH-TO-ONDEL" >&2; exit 2; }
exec bash "$(dirname "$0")/atspi-check.sh" "$1" atspi-design.py
