#!/usr/bin/env bash
# Runs atspi_test.py against the window given: on a display of its own
# (Xvfb) and a session bus of its own, which starts the accessibility bus
# when the window asks for it.
#   run_atspi_test.sh path/to/velsor
set -euo pipefail
here=$(dirname "$0")
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
exec xvfb-run -a -s "-screen 0 1280x800x24" \
  dbus-run-session -- /usr/bin/python3 "$here/atspi_test.py" "$1"
