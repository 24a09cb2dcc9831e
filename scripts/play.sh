#!/usr/bin/env bash
# Plays GenoSprint: installs what is missing (scripts/deps.sh), builds the game and starts it in a window.
# Without a display it runs the game headless for 10 seconds, pressing OK on the consent dialog, and prints
# a short summary. Extra arguments go to the game (see: build/bin/genosprint --help).
#   scripts/play.sh --tools   builds the tools as well (coursecheck, autoplay, savefile in build/bin/) and
#                             exits without starting the game
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(genosprint)
if [ "${1:-}" = "--tools" ]; then
  targets=(genosprint coursecheck autoplay savefile)
fi

scripts/deps.sh build desktop
if [ ! -f build/build.ninja ]; then
  cmake --preset default >/dev/null
fi
cmake --build build --target "${targets[@]}" -j "$(nproc)" >/dev/null

if [ "${1:-}" = "--tools" ]; then
  echo "Built in build/bin/: ${targets[*]}"
  exit 0
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/genosprint "$@"
fi

echo "No display found: running the game headless (start it from a desktop session to play)."
exec build/bin/genosprint --headless --frames 600 --seed 1 --input desktop/demo-input.txt \
  --data "${TMPDIR:-/tmp}/genosprint-demo" "$@"
