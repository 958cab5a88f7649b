#!/bin/sh
# Installs what is missing, builds Quillomat and its tests with all cores, and
# runs every test: once in a normal build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer. Needs no display.
set -eu
cd "$(dirname "$0")/.."
tools/setup.sh

export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUILLOMAT_SANITIZE=ON -DQUILLOMAT_BENCHMARKS=OFF
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
