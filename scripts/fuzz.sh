#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (clang, address + undefined-behaviour sanitizers) and runs each on
# its seed corpus and dictionary for SECONDS (default 20), one after another. New inputs go to a working
# corpus in build-fuzz/corpus/<target> (the committed seeds stay as they are); a crash stops the run with
# the failing input in build-fuzz/artifacts/. Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
shift || true
scripts/deps.sh build fuzz

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
mkdir -p build-fuzz/artifacts
for target in "${targets[@]}"; do
  work="build-fuzz/corpus/$target"
  mkdir -p "$work"
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="build-fuzz/artifacts/$target-")
  [ -f "fuzz/dict/$target.dict" ] && args+=(-dict="fuzz/dict/$target.dict")
  echo "=== fuzz $target: ${seconds} s"
  "build-fuzz/bin/fuzz_$target" "${args[@]}" "$work" "fuzz/corpus/$target" 2>"build-fuzz/$target.log" ||
    { tail -n 60 "build-fuzz/$target.log"; echo "fuzz $target: failed, see build-fuzz/artifacts/" >&2; exit 1; }
  grep -E "DONE|stat::number_of_executed_units" "build-fuzz/$target.log" | tail -n 2
done
