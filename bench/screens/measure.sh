#!/usr/bin/env bash
# Runs inside one virtual X server; see ./run.
set -euo pipefail
bin=$1 runs=${2:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/xdg XDG_CONFIG_HOME=$work/xdg XDG_CACHE_HOME=$work/xdg
# Qt Quick's software renderer: under a virtual display the OpenGL one runs on
# the CPU too and would bill the emulated graphics card to the screens. No
# desktop bus either.
export QT_QUICK_BACKEND=${QT_QUICK_BACKEND:-software} DBUS_SESSION_BUS_ADDRESS=disabled:
mkdir -p "$work/small" "$work/large"
"$bin" seed "$work/small" 2
"$bin" seed "$work/large" 1000
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }
line() { # figure value goal ok-when-below
    awk -v f="$1" -v v="$2" -v g="$3" 'BEGIN { printf "%s  %s  goal %s  %s\n", f, v, g, (v + 0 < g + 0 ? "ok" : "MISS") }'
}

small=() large=() rss=() tap=() open=()
for ((i = 0; i < runs; i++)); do
    read -r f _ _ _ < <("$bin" shoots "$work/small")
    small+=("$f")
    read -r f r t o < <("$bin" shoots "$work/large")
    large+=("$f") rss+=("$r") tap+=("$t") open+=("$o")
done
ms=$(printf '%s\n' "${small[@]}" | median)
ml=$(printf '%s\n' "${large[@]}" | median)
line "shoots list first frame, 1000 shoots vs 2 (${ml} ms / ${ms} ms)" "$(awk -v a="$ml" -v b="$ms" 'BEGIN{printf "%.2f", a / b}')" 1.20
line "shoots list idle memory with 1000 shoots (MB)" "$(printf '%s\n' "${rss[@]}" | median)" 250
line "done-mark tap with 1000 shoots (ms of GUI thread)" "$(printf '%s\n' "${tap[@]}" | median)" 8
line "done-mark tap in the open shoot, 1000 shoots (ms of GUI thread)" "$(printf '%s\n' "${open[@]}" | median)" 8

# One shoot's page: 2,000 shots against 10, and the slowest frame while
# scrolling the long one from top to bottom.
mkdir -p "$work/shot10" "$work/shot2000"
"$bin" seedshoot "$work/shot10" 10
"$bin" seedshoot "$work/shot2000" 2000
short=() long=() scroll=()
for ((i = 0; i < runs; i++)); do
    read -r f _ < <("$bin" shoot "$work/shot10")
    short+=("$f")
    read -r f s < <("$bin" shoot "$work/shot2000")
    long+=("$f") scroll+=("$s")
done
m10=$(printf '%s\n' "${short[@]}" | median)
m2000=$(printf '%s\n' "${long[@]}" | median)
line "shoot page first frame, 2000 shots vs 10 (${m2000} ms / ${m10} ms)" "$(awk -v a="$m2000" -v b="$m10" 'BEGIN{printf "%.2f", a / b}')" 1.30
line "shoot page first frame with 2000 shots (ms)" "$m2000" 500
line "shoot page with 2000 shots, slowest scroll frame (ms of GUI thread)" "$(printf '%s\n' "${scroll[@]}" | median)" 16

# On Set rolling over a plan at every limit of a plan file (2,000 shots with
# 20,000-character notes, 500 checklist lines of 2,000) against the 10-shot
# plan: its first frame, its memory, its slowest frame over 200 screens down.
mkdir -p "$work/limits"
"$bin" seedlimits "$work/limits"
onshort=() onlong=() onrss=() onscroll=()
for ((i = 0; i < runs; i++)); do
    read -r f _ _ < <("$bin" onset "$work/shot10")
    onshort+=("$f")
    read -r f r s < <("$bin" onset "$work/limits")
    onlong+=("$f") onrss+=("$r") onscroll+=("$s")
done
os=$(printf '%s\n' "${onshort[@]}" | median)
ol=$(printf '%s\n' "${onlong[@]}" | median)
line "On Set first frame rolling, plan at every limit vs 10 shots (${ol} ms / ${os} ms)" "$(awk -v a="$ol" -v b="$os" 'BEGIN{printf "%.2f", a / b}')" 1.50
line "On Set first frame rolling, plan at every limit (ms)" "$ol" 1000
line "On Set memory with a plan at every limit shown (MB)" "$(printf '%s\n' "${onrss[@]}" | median)" 400
line "On Set with a plan at every limit, slowest scroll frame, a row of 20000-character notes laid out (ms of GUI thread)" "$(printf '%s\n' "${onscroll[@]}" | median)" 100

# A store holding a shoot with records past what a plan file may bring in
# (megabyte texts, 5,000 checklist lines, 20,000 deliverables): its page and
# Home at start against the ordinary profiles above.
mkdir -p "$work/long"
"$bin" seedlong "$work/long"
longfirst=() tabs=() homelong=() homesmall=()
for ((i = 0; i < runs; i++)); do
    read -r f t < <("$bin" longshoot "$work/long")
    longfirst+=("$f") tabs+=("$t")
    read -r h < <("$bin" home "$work/long")
    homelong+=("$h")
    read -r h < <("$bin" home "$work/small")
    homesmall+=("$h")
done
mlong=$(printf '%s\n' "${longfirst[@]}" | median)
line "shoot page first frame, oversized stored record vs 10 shots (${mlong} ms / ${m10} ms)" "$(awk -v a="$mlong" -v b="$m10" 'BEGIN{printf "%.2f", a / b}')" 1.30
line "shoot page with 20000 deliverables and 5000 checklist lines, slowest tab change (ms of GUI thread)" "$(printf '%s\n' "${tabs[@]}" | median)" 200
hl=$(printf '%s\n' "${homelong[@]}" | median)
hs=$(printf '%s\n' "${homesmall[@]}" | median)
line "home first frame at start, oversized stored record vs 2 shoots (${hl} ms / ${hs} ms)" "$(awk -v a="$hl" -v b="$hs" 'BEGIN{printf "%.2f", a / b}')" 1.20

ready=() key=()
for ((i = 0; i < runs; i++)); do
    read -r r k < <("$bin" kit "$work/large")
    ready+=("$r") key+=("$k")
done
line "kit tab ready (ms of GUI thread)" "$(printf '%s\n' "${ready[@]}" | median)" 100
line "add-gear search keystroke, slowest (ms of GUI thread)" "$(printf '%s\n' "${key[@]}" | median)" 16

read -r cpu tab previews page < <("$bin" idle "$work/large")
line "idle CPU, busiest tab ($tab) (% of one core)" "$cpu" 5
line "technique library previews running (% of one core)" "$previews" 25
line "technique page with its previews running (% of one core)" "$page" 25

for size in 1280x800 1920x1080; do
    first=() later=() cards=0
    for ((i = 0; i < runs; i++)); do
        read -r f l n < <("$bin" library "$work/small" "${size%x*}" "${size#*x}")
        first+=("$f") later+=("$l") cards=$n
    done
    line "technique library opened at $size, $cards cards showing, first 10 s (% of one core)" \
        "$(printf '%s\n' "${first[@]}" | median)" 10
    line "technique library left open at $size, $cards cards showing, after their first loop (% of one core)" \
        "$(printf '%s\n' "${later[@]}" | median)" 10
done
