#!/usr/bin/env bash
# Installs what is missing, builds every target with AddressSanitizer and
# UndefinedBehaviorSanitizer, fuzzes the evaluation-file reader for a bounded
# time and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build=${KELMORA_TEST_BUILD:-build-test}
# Line tables are all the sanitizers' reports need; full debug information
# makes every object and link of this build slower.
debug_flags=${KELMORA_TEST_DEBUG_FLAGS:--g1}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="$debug_flags" \
    -DKELMORA_SANITIZE=ON -DKELMORA_WERROR=ON -DKELMORA_TESTS=ON
cmake --build "$build"

# The evaluation-file reader is fuzzed on every run from the committed seeds;
# what the fuzzer finds new stays in the build folder.
if ! command -v clang++ >/dev/null 2>&1; then
    echo "clang++ is not installed: the fuzz target cannot be built (scripts/install-deps.sh installs clang)" >&2
    exit 1
fi
fuzz_build=${KELMORA_FUZZ_BUILD:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="$debug_flags" \
    -DKELMORA_SANITIZE=ON -DKELMORA_FUZZ=ON -DKELMORA_TESTS=OFF -DKELMORA_BENCH=OFF
cmake --build "$fuzz_build" --target fuzz_evaluationfile
mkdir -p "$fuzz_build/fuzz-corpus" "$fuzz_build/fuzz-artifacts"
fuzz_seconds=${KELMORA_FUZZ_SECONDS:-60}
echo "Fuzzing the evaluation-file reader for ${fuzz_seconds} s"
if ! LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
    "$fuzz_build/bin/fuzz_evaluationfile" -max_total_time="$fuzz_seconds" \
    -print_final_stats=1 -artifact_prefix="$fuzz_build/fuzz-artifacts/" \
    "$fuzz_build/fuzz-corpus" fuzz/corpus > "$fuzz_build/fuzz.log" 2>&1; then
    tail -n 60 "$fuzz_build/fuzz.log" >&2
    echo "The fuzzer found a failing input: see $fuzz_build/fuzz-artifacts/" >&2
    exit 1
fi
grep -E '^Done [0-9]+ runs' "$fuzz_build/fuzz.log" || true

ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
