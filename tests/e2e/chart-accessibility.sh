#!/usr/bin/env bash
# The chart through the accessibility bus (AT-SPI), on a private session bus
# under a private Xvfb: the graph's name, description and value, the cursor
# moved by setting that value, and the read-outs read back.
[ $# -eq 1 ] || { echo "usage: $0 PATH-TO-ONDEL" >&2; exit 2; }
exec bash "$(dirname "$0")/atspi-check.sh" "$1" atspi-chart.py
