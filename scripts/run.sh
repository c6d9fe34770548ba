#!/usr/bin/env bash
# Installs what is missing, builds Kelmora (the program only: no tests, no
# benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build=${KELMORA_BUILD:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELMORA_TESTS=OFF -DKELMORA_BENCH=OFF
cmake --build "$build"
exec "$build/bin/Kelmora" "$@"
