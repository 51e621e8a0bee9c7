#!/bin/bash
# What a screen reader gets over the accessibility bus (AT-SPI), from the real
# window: runs the application under a virtual X server with its own session
# bus, accessibility bus and registry, and an empty profile, presses the named
# elements in turn through the bus, then prints every radio button, page tab,
# check box and list item on screen (and every focusable filler), with its
# states. Needs at-spi2-core and python3-pyatspi (gir1.2-atspi-2.0).
#
#   tools/a11y-bus/run.sh Shoots "Plan a shoot"
#
# DUMP=1 prints every element on screen.
set -eu
here=$(cd "$(dirname "$0")/../.." && pwd)
app=${LOMVU_BUILD_DIR:-$here/build}/src/lomvu
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
export HOME=$profile XDG_CONFIG_HOME=$profile/config XDG_DATA_HOME=$profile/data XDG_CACHE_HOME=$profile/cache
export XDG_RUNTIME_DIR=$profile/run DUMP=${DUMP:-}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x900x24" bash -c '
  export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  bus=$!
  sleep 1
  "$0" >/dev/null 2>&1 &
  app=$!
  sleep 6
  /usr/bin/python3 "$(dirname "$1")/read.py" "${@:2}" || true
  kill $app; sleep 1; kill $bus
' "$app" "$here/tools/a11y-bus/read.py" "$@"
