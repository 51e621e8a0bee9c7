#!/usr/bin/env bash
# Seeds: the reader's selector byte, then a small photo of that kind (a JPEG
# with EXIF, a PNG, a TIFF), and a camera XML block.
set -euo pipefail
out=${1:?corpus folder}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
ffmpeg -y -v error -f lavfi -i testsrc2=size=32x24 -frames:v 1 "$tmp/a.jpg"
exiv2 -M"set Exif.Photo.ExposureTime 1/250" -M"set Exif.Photo.FNumber 28/10" -M"set Exif.Photo.ISOSpeedRatings 400" \
    -M"set Exif.Image.Model ILCE-7M4" -M"set Exif.Image.Orientation 6" mo "$tmp/a.jpg"
ffmpeg -y -v error -f lavfi -i testsrc2=size=16x12 -frames:v 1 "$tmp/a.png"
ffmpeg -y -v error -f lavfi -i testsrc2=size=16x12 -frames:v 1 "$tmp/a.tif"
{ printf '\001'; cat "$tmp/a.jpg"; } >"$out/jpeg"
{ printf '\002'; cat "$tmp/a.png"; } >"$out/png"
{ printf '\003'; cat "$tmp/a.tif"; } >"$out/tiff"
{ printf '\005'; cat "$tmp/a.tif"; } >"$out/tiff-as-dng"
{ printf '\000'; printf '<NonRealTimeMeta><VideoFormat><VideoFrame captureFps="119.88p" formatFps="23.98p"/></VideoFormat><Device manufacturer="Sony" modelName="ILCE-7M4"/></NonRealTimeMeta>'; } >"$out/xml"
