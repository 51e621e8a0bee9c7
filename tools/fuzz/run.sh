#!/usr/bin/env bash
# Builds one fuzz target with clang and libFuzzer in build-fuzz/ and runs it:
#   tools/fuzz/run.sh NAME SECONDS
# NAME is a folder under fuzz/; a seed corpus, if the target writes one, is
# kept in build-fuzz/corpus/NAME. Exits non-zero on a crash or a build failure.
set -euo pipefail
name=${1:?fuzz target name}
seconds=${2:-60}
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${LOMVU_FUZZ_BUILD_DIR:-$root/build-fuzz}
mkdir -p "$build"
# Several targets may run at once (ctest -j): one configures and builds the
# shared tree at a time.
exec 9>"$build/.lock"
flock 9
if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DLOMVU_FUZZ=ON >/dev/null
fi
cmake --build "$build" --target "fuzz_$name" >/dev/null
flock -u 9
corpus="$build/corpus/$name"
mkdir -p "$corpus"
# A target may bring hand-written seeds and a dictionary of its format's words.
[ -d "$root/fuzz/$name/seeds" ] && cp -n "$root/fuzz/$name/seeds/"* "$corpus/" 2>/dev/null || true
extra=()
[ -f "$root/fuzz/$name/$name.dict" ] && extra+=("-dict=$root/fuzz/$name/$name.dict")
exe=$(find "$build/fuzz" -type f -name "fuzz_$name" -perm -u+x | head -n1)
"$exe" -max_total_time="$seconds" -print_final_stats=1 "${extra[@]}" "$corpus" 2>&1 | tail -n 20
