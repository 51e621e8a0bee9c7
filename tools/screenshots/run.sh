#!/usr/bin/env bash
# Renders a screen to PNG under a virtual X server:
#   tools/screenshots/run.sh RootView --tab 2 --out screenshots-out
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${LOMVU_BUILD_DIR:-$here/build}
cmake --build "$build" --target lomvu-screenshots >/dev/null
exec xvfb-run -a -s "-screen 0 1600x1000x24" "$build/tools/screenshots/lomvu-screenshots" "$@"
