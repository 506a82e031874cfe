#!/bin/sh
# Installs what is missing, configures, builds and runs every test through CTest.
#   BUILD_DIR (default build), JOBS (default 8), extra arguments go to CMake.
set -eu
cd "$(dirname "$0")/.."

BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-8}

# Tests never need a display or a sound card.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

scripts/setup.sh
cmake -S . -B "$BUILD_DIR" -G Ninja "$@"
cmake --build "$BUILD_DIR" -j "$JOBS"
ctest --test-dir "$BUILD_DIR" -j "$JOBS" --output-on-failure --timeout 300 | tee "$BUILD_DIR/ctest.log" |
    grep -E '^[0-9]+% tests passed|\*\*\*|\((Failed|Timeout|SEGFAULT|Subprocess aborted)\)' || true
# ctest's summary line, and its verdict as this script's exit status.
grep -q '^100% tests passed' "$BUILD_DIR/ctest.log"
