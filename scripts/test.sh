#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds every target and runs every test suite,
# first in the normal build, then under the address and undefined-behaviour sanitizers; then packages the
# game and runs the installed copies; then builds the browser version and plays it in headless Chromium.
# The fuzz targets replay their seed corpora among the tests of both builds (fuzz_replay.*); their libFuzzer
# runs (clang) are scripts/fuzz.sh. The whole command must stay under 30 minutes on a 2-core machine:
# time it there (taskset -c 0,1 scripts/test.sh) before adding a step.
#   scripts/test.sh --quick   the daily tier: the format check, the default build and its tests (minutes)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--quick" ]; then
  echo "=== format (clang-format over every tracked source)"
  scripts/format.sh --check
  echo "=== default: configure and build"
  cmake --preset default >/dev/null
  cmake --build --preset default -j "$(nproc)"
  echo "=== default: tests"
  ctest --preset default -j "$(nproc)" --timeout 900
  exit 0
fi

scripts/deps.sh build test desktop package web

echo "=== format (clang-format over every tracked source)"
scripts/format.sh --check

# As many jobs as CPUs this process may use (nproc counts those of its CPU affinity, not the machine's).
jobs=$(nproc)
# Less debug information than the presets carry, which saves much of the compile and link time: none in the
# default build, line tables (for the sanitizers' reports) in the sanitize build.
declare -A debug_info=([default]=0 [sanitize]=1)
# The two look tests compare pixels of whole game runs in windows; under the sanitizers they cost about two
# minutes of a 2-core machine and prove nothing the default build's run of them and the sanitized boot-flow
# window tests do not. They run in the default build only.
declare -A skip_tests=([sanitize]='^(DesignOnScreen|QualityOnScreen)\.')

for preset in default sanitize; do
  echo "=== ${preset}: configure and build"
  cmake --preset "$preset" -DGS_DEBUG_INFO="${debug_info[$preset]}" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  if [ "$preset" = default ]; then
    echo "=== clang-tidy over the changed sources"
    scripts/tidy.sh
  fi
  echo "=== ${preset}: tests"
  skip=()
  if [ -n "${skip_tests[$preset]:-}" ]; then skip=(-E "${skip_tests[$preset]}"); fi
  ctest --preset "$preset" -j "$jobs" --timeout 900 "${skip[@]}"
done

echo "=== course checker"
build/bin/coursecheck

echo "=== installed game: Debian package and cmake --install, run from their install locations"
scripts/test-install.sh build

echo "=== web: build, then play in headless Chromium"
scripts/web-test.sh

echo "=== benchmark (short run)"
build/bin/bench_runtime --benchmark_min_time=0.05

echo "=== passed in $((SECONDS / 60)) min $((SECONDS % 60)) s"
