#!/usr/bin/env bash
# Checks that the C++ sources follow .clang-format: scripts/formato.sh
# With --fix, formats them in place instead: scripts/formato.sh --fix
# CLANG_FORMAT names the program (default clang-format); versions differ in
# small ways, so the check and the fix should use the same one.
set -euo pipefail
cd "$(dirname "$0")/.."
tool="${CLANG_FORMAT:-clang-format}"
if ! command -v "$tool" >/dev/null 2>&1; then
    echo "formato: $tool not found (Debian package clang-format)" >&2
    exit 1
fi

# The tracked sources when this is a git checkout, else every source on disk.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
                                         'tools/*.cpp' 'tools/*.h' 'fuzz/*.cpp' 'fuzz/*.h')
else
    mapfile -t files < <(find src tests bench tools fuzz -name '*.cpp' -o -name '*.h' | sort)
fi
[ ${#files[@]} -gt 0 ] || { echo "formato: no sources found" >&2; exit 1; }

if [ "${1:-}" = "--fix" ]; then
    "$tool" -i --style=file "${files[@]}"
else
    # One line per place that differs; fails when there is any.
    "$tool" --dry-run -Werror --style=file "${files[@]}"
fi
