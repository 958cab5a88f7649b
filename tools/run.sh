#!/bin/sh
# Installs what is missing, builds Quillomat with all cores, and starts it.
set -eu
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUILLOMAT_BENCHMARKS=OFF
cmake --build build --target quillomat -j "$(nproc)"
exec ./build/quillomat
