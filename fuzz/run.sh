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

sources=(
  "$root/src/progress/RecordStream.cpp"
  "$root/src/progress/RecordStreamReader.cpp"
  "$root/src/progress/RecordStreamWriter.cpp"
  "$root/src/progress/SaveFile.cpp"
  "$root/src/progress/SaveDeath.cpp"
  "$root/src/progress/SaveSystem.cpp"
)
flags=(-std=c++20 -g -O1 -Wall -Wextra -I"$root/src")

clang++ "${flags[@]}" -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  "$here/fuzz_save_reader.cpp" "${sources[@]}" -o "$build/fuzz_save_reader"
clang++ "${flags[@]}" -DLABIRINTO_FUZZ_SEEDS \
  "$here/fuzz_save_reader.cpp" "${sources[@]}" -o "$build/fuzz_save_seeds"

corpus="$build/corpus"
"$build/fuzz_save_seeds" "$corpus"

export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
"$build/fuzz_save_reader" "$corpus" \
  -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$build/" -print_final_stats=1
