#!/bin/sh
# Kills a process editing the store (shoots, shots with storyboard files,
# replacements and deletions) at random moments, and checks the store after
# each kill: nothing saved is lost, SQLite's integrity and foreign-key checks
# pass, no file is left without a row and no row names a missing file.
#   tools/store-soak/run.sh [kills]      (default 200; CI runs the short
#                                          version inside tst_store)
set -eu
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$here/build}
test="$build/tests/tst_store"
[ -x "$test" ] || { echo "build first: $test is missing" >&2; exit 2; }
LOMVU_KILLS=${1:-200} QT_QPA_PLATFORM=offscreen "$test" killedEditorNeverCorruptsTheStore
