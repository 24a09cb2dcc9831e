#!/usr/bin/env bash
# Formats every tracked C++ source with the project's .clang-format, or with --check only reports the files
# that differ (exit 1), as scripts/test.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run --Werror "${sources[@]}"
else
  clang-format -i "${sources[@]}"
fi
