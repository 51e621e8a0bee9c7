#!/usr/bin/env bash
# Replays one fuzz target's inputs through its replay program (built by the
# ordinary build, registered with CTest as fuzz_NAME_replay):
#   tools/fuzz/replay.sh NAME PROGRAM SEED_FOLDER
# The inputs are the target's committed seeds (fuzz/NAME/seeds/), the seeds
# its seeds.sh makes (into SEED_FOLDER), and the inputs an earlier fuzzing run
# found (fuzz/NAME/findings/). Exits non-zero when any input fails.
set -euo pipefail
name=${1:?fuzz target name}
program=${2:?replay program}
made=${3:?seed folder}
root=$(cd "$(dirname "$0")/../.." && pwd)
inputs=()
[ -d "$root/fuzz/$name/seeds" ] && inputs+=("$root/fuzz/$name/seeds")
if [ -x "$root/fuzz/$name/seeds.sh" ]; then
    mkdir -p "$made"
    # Several replays may run at once (ctest -j): one makes the seeds at a time.
    (flock 9 && "$root/fuzz/$name/seeds.sh" "$made") 9>"$made/.lock"
    inputs+=("$made")
fi
[ -d "$root/fuzz/$name/findings" ] && inputs+=("$root/fuzz/$name/findings")
exec "$program" "${inputs[@]}"
