#!/usr/bin/env bash
# Small MP4, MOV and MPEG-TS files to start mutating from: H.264 with AAC,
# MPEG-4 Part 2 in QuickTime, a sound-only M4A, a tiny picture, and the
# H.264 clip as a camera's MPEG-TS.
set -euo pipefail
out=${1:?corpus folder}
gen() { ffmpeg -y -v error "$@"; }
[ -f "$out/h264-aac.mp4" ] || gen -f lavfi -i testsrc2=size=32x24:rate=10 -f lavfi -i sine=d=0.3 -t 0.3 \
    -c:v libx264 -pix_fmt yuv420p -c:a aac -b:a 16k "$out/h264-aac.mp4"
[ -f "$out/mpeg4.mov" ] || gen -f lavfi -i testsrc2=size=32x24:rate=10 -t 0.3 -c:v mpeg4 "$out/mpeg4.mov"
[ -f "$out/sound.m4a" ] || gen -f lavfi -i sine=d=0.2 -c:a aac -b:a 16k "$out/sound.m4a"
[ -f "$out/tiny.mp4" ] || gen -f lavfi -i testsrc2=size=4x4:rate=5 -t 0.4 -c:v libx264 -pix_fmt yuv420p \
    -movflags +faststart "$out/tiny.mp4"
[ -f "$out/h264-aac.ts" ] || gen -i "$out/h264-aac.mp4" -c copy -f mpegts "$out/h264-aac.ts"
