#!/usr/bin/env bash
# Runs inside one virtual X server: times launches of the application and of
# the bare window to their first frame, alternating, and prints the ratio of
# the medians.
set -euo pipefail
app=$1 bare=$2 runs=${3:-9}
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
export XDG_DATA_HOME=$profile/data XDG_CONFIG_HOME=$profile/config XDG_CACHE_HOME=$profile/cache
export LOMVU_QUIT_AFTER_FIRST_FRAME=1
# The same renderer for both, and no wait on a desktop bus this virtual
# display does not have: what is left is start-up work. The virtual display
# only has OpenGL emulated on the CPU; the application makes one context at
# start (shared with the PDF renderer), which on such a display alone costs
# about as much as the whole bare window, so OpenGL is left out for both.
export QT_QUICK_BACKEND=${QT_QUICK_BACKEND:-software} DBUS_SESSION_BUS_ADDRESS=disabled:
export QT_XCB_GL_INTEGRATION=${QT_XCB_GL_INTEGRATION:-none}
millis() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || { echo "launch failed: $*" >&2; exit 2; }
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }
# Warm-up: the first launch creates the store and seeds the kit; caches fill.
millis "$app" >/dev/null
millis "$bare" >/dev/null
a=() b=()
for ((i = 0; i < runs; i++)); do
    a+=("$(millis "$app")")
    b+=("$(millis "$bare")")
done
ma=$(printf '%s\n' "${a[@]}" | median)
mb=$(printf '%s\n' "${b[@]}" | median)
awk -v a="$ma" -v b="$mb" 'BEGIN {
    r = a / b
    printf "startup first frame vs bare window (%.0f ms / %.0f ms)  %.2f  goal 1.50  %s\n", a / 1000, b / 1000, r, (r < 1.5 ? "ok" : "MISS")
}'
