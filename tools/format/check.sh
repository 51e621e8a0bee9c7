#!/usr/bin/env bash
# Checks C++ formatting against the repository's .clang-format:
#   tools/format/check.sh            every C++ file of the source tree
#   tools/format/check.sh FILE...    only these files
#   tools/format/check.sh --fix      formats the tree in place
# Prints each file that differs and exits 1 when any does.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" >/dev/null; then
    echo "check.sh: $format not found (scripts/setup.sh installs it)" >&2
    exit 2
fi
fix=0
if [ "${1:-}" = "--fix" ]; then
    fix=1
    shift
fi
if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(cd "$root" && find src tests tools bench fuzz \
        \( -path '*/build*' -o -path '*/node_modules' \) -prune -o \
        -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort | sed "s|^|$root/|")
fi
if [ $fix -eq 1 ]; then
    "$format" -i --style="file:$root/.clang-format" "${files[@]}"
    exit $?
fi
# Many files per run, a few runs at once: one run per file costs minutes.
out=$(printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P 4 "$format" --dry-run -Werror --style="file:$root/.clang-format" 2>&1)
bad=$(grep -oE '^[^:]+\.(cpp|h):[0-9]+:[0-9]+: error' <<<"$out" | cut -d: -f1 | sort -u)
if [ -n "$bad" ]; then
    sed "s|^$root/|not formatted: |" <<<"$bad"
    exit 1
fi
if grep -q . <<<"$out"; then
    # clang-format failed without naming a misformatted file (a bad option, an unreadable file).
    echo "$out" >&2
    exit 2
fi
exit 0
