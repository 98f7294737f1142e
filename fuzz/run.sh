#!/usr/bin/env bash
# Fuzzes the save readers: fuzz/run.sh [SECONDS=20] [BUILD_DIR=build-fuzz]
# Exits non-zero when the fuzzer finds a crash, a leak or undefined behaviour.
set -euo pipefail

seconds="${1:-20}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="${2:-$root/build-fuzz}"
mkdir -p "$build"
build="$(cd "$build" && pwd)"

# Configured every time, so a folder made by hand still gets the fuzzer options.
jobs="${LABIRINTO_JOBS:-$(nproc)}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DLABIRINTO_FUZZ=ON -DLABIRINTO_WERROR=ON -DLABIRINTO_TESTS=OFF -DLABIRINTO_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_save_reader fuzz_save_seeds -- -j"$jobs"

corpus="$build/corpus"
"$build/fuzz_save_seeds" "$corpus"

export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
"$build/fuzz_save_reader" "$corpus" \
  -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$build/" -print_final_stats=1
