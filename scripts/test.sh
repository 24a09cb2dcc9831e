#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds every target and runs every test suite,
# first in the normal build, then under the address and undefined-behaviour sanitizers; then packages the
# game and runs the installed copies; then builds the browser version and plays it in headless Chromium;
# then runs each fuzz target briefly on its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh build test desktop package web

echo "=== format (clang-format over every tracked source)"
scripts/format.sh --check

jobs=$(nproc)
for preset in default sanitize; do
  echo "=== ${preset}: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  if [ "$preset" = default ]; then
    echo "=== clang-tidy over the changed sources"
    scripts/tidy.sh
  fi
  echo "=== ${preset}: tests"
  ctest --preset "$preset" -j "$jobs"
done

echo "=== course checker"
build/bin/coursecheck

echo "=== installed game: Debian package and cmake --install, run from their install locations"
scripts/test-install.sh build

echo "=== web: build, then play in headless Chromium"
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
# The browser test's only npm package (puppeteer-core) drives the installed Chromium and downloads no browser.
npm ci --prefix web/test --no-audit --no-fund --loglevel=error
node web/test/play_test.mjs build-web/site build/bin/savefile

echo "=== benchmark (short run)"
build/bin/bench_runtime --benchmark_min_time=0.05

echo "=== fuzz targets (20 s each)"
scripts/fuzz.sh 20
