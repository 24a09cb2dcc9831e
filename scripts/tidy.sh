#!/usr/bin/env bash
# Runs clang-tidy (the project's .clang-tidy) over the C++ sources changed since a base: the given revision,
# else where this branch left main, else the previous commit. Needs the generated headers of the default
# build (build-tidy/ holds a compile database for it, made on first use). scripts/test.sh runs it after that build and lists what it finds;
# with --strict every finding is an error (exit 1); with --all it reads every source the build compiles.
#   scripts/tidy.sh [--strict] [--all | BASE]
set -euo pipefail
cd "$(dirname "$0")/.."

strict=(--extra-arg=-Wno-error)
if [ "${1:-}" = "--strict" ]; then
  strict=(--warnings-as-errors='*')
  shift
fi
all=false
if [ "${1:-}" = "--all" ]; then
  all=true
  shift
fi
base="${1:-}"
if [ "$all" = false ] && [ -z "$base" ]; then
  if git rev-parse -q --verify main >/dev/null && [ "$(git merge-base main HEAD)" != "$(git rev-parse HEAD)" ]; then
    base=$(git merge-base main HEAD)
  elif git rev-parse -q --verify HEAD~1 >/dev/null; then
    base=HEAD~1
  else
    exit 0
  fi
fi

# The default build compiles the game libraries in unity batches, so its compile database names the batches,
# not the sources: tidy reads a database of its own, configured (not built) without batches.
if [ ! -f build-tidy/compile_commands.json ] || [ CMakeLists.txt -nt build-tidy/compile_commands.json ]; then
  cmake --preset default -B build-tidy -DGS_UNITY_BUILD=OFF >/dev/null
fi
database=build-tidy/compile_commands.json
files=()
while IFS= read -r f; do
  # Only sources the build compiles; the probes of the include direction are meant not to compile.
  grep -q "\"file\": \"$PWD/$f\"" "$database" && files+=("$f")
done < <(if [ "$all" = true ]; then git ls-files -- '*.cpp'; else git diff --name-only --diff-filter=d "$base" -- '*.cpp'; fi)
[ ${#files[@]} -eq 0 ] && { echo "tidy: no changed sources since $base"; exit 0; }

if [ "$all" = true ]; then echo "tidy: all ${#files[@]} compiled sources"; else echo "tidy: ${#files[@]} changed source(s) since $base"; fi
printf '%s\n' "${files[@]}" | xargs -P "$(( $(nproc) < 8 ? $(nproc) : 8 ))" -n 1 clang-tidy -p build-tidy --quiet "${strict[@]}"
