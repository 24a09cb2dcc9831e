#!/usr/bin/env bash
# Runs clang-tidy (the project's .clang-tidy) over the C++ sources changed since a base: the given revision,
# else where this branch left main, else the previous commit. Needs the generated headers of the default
# build (build-tidy/ holds a compile database for it, made on first use). scripts/test.sh runs it after that
# build and lists what it finds; with --strict every finding is an error (exit 1); with --all it reads every
# source the builds compile. GS_TIDY_JOBS sets how many clang-tidy processes run at once (default: up to 8).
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
jobs="${GS_TIDY_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}"

sources() {
  if [ "$all" = true ]; then git ls-files -- '*.cpp'; else git diff --name-only --diff-filter=d "$base" -- '*.cpp'; fi
}

# The default build compiles the game libraries in unity batches, so its compile database names the batches,
# not the sources: tidy reads a database of its own, configured (not built) without batches.
if [ ! -f build-tidy/compile_commands.json ] || [ CMakeLists.txt -nt build-tidy/compile_commands.json ]; then
  cmake --preset default -B build-tidy -DGS_UNITY_BUILD=OFF >/dev/null
fi
database=build-tidy/compile_commands.json
native=()
web=()
while IFS= read -r f; do
  # Only sources a build compiles; the probes of the include direction are meant not to compile.
  if grep -q "\"file\": \"$PWD/$f\"" "$database"; then
    native+=("$f")
  elif [[ "$f" == web/* ]]; then
    web+=("$f")
  fi
done < <(sources)

# The browser front end (web/) includes Emscripten's headers and is built only by the web preset: its sources
# are read with that preset's database (build-tidy-web/, configured, not built) and the flags em++ adds for
# its target and system root. Where Emscripten is not installed they are left out, and the script says so.
web_flags=()
if [ ${#web[@]} -gt 0 ]; then
  if command -v em++ >/dev/null; then
    if [ ! -f build-tidy-web/compile_commands.json ] || [ CMakeLists.txt -nt build-tidy-web/compile_commands.json ]; then
      cmake --preset web -B build-tidy-web >/dev/null
    fi
    for flag in $(em++ --cflags); do web_flags+=(--extra-arg-before="$flag"); done
  else
    echo "tidy: em++ is missing (scripts/deps.sh web), so ${#web[@]} source(s) of web/ are not read"
    web=()
  fi
fi

count=$(( ${#native[@]} + ${#web[@]} ))
[ "$count" -eq 0 ] && { echo "tidy: no changed sources since $base"; exit 0; }
if [ "$all" = true ]; then echo "tidy: all $count compiled sources"; else echo "tidy: $count changed source(s) since $base"; fi
status=0
if [ ${#native[@]} -gt 0 ]; then
  printf '%s\n' "${native[@]}" | xargs -P "$jobs" -n 1 clang-tidy -p build-tidy --quiet "${strict[@]}" || status=1
fi
if [ ${#web[@]} -gt 0 ]; then
  printf '%s\n' "${web[@]}" |
    xargs -P "$jobs" -n 1 clang-tidy -p build-tidy-web --quiet "${web_flags[@]}" "${strict[@]}" || status=1
fi
exit "$status"
