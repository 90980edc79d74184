#!/usr/bin/env bash
# The help and the About box through the accessibility bus (AT-SPI), on a private
# session bus under a private Xvfb: the help's text read, About opened by its button.
[ $# -eq 1 ] || { echo "usage: $0 PATH-TO-ONDEL" >&2; exit 2; }
exec bash "$(dirname "$0")/atspi-check.sh" "$1" atspi-help.py
