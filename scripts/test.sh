#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds every target and runs every test suite,
# first in the normal build, then under the address and undefined-behaviour sanitizers; then packages the
# game and runs the installed copies; then runs each fuzz target briefly on its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh build test desktop package

jobs=$(nproc)
for preset in default sanitize; do
  echo "=== ${preset}: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "=== ${preset}: tests"
  ctest --preset "$preset" -j "$jobs"
done

echo "=== course checker"
build/bin/coursecheck

echo "=== installed game: Debian package and cmake --install, run from their install locations"
scripts/test-install.sh build

echo "=== benchmark (short run)"
build/bin/bench_runtime --benchmark_min_time=0.05

echo "=== fuzz targets (20 s each)"
scripts/fuzz.sh 20
