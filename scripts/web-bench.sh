#!/usr/bin/env bash
# Benchmarks the browser build beside the desktop build, in one run: download size (compressed as a
# server sends it), page load to the first interactive frame and frame time at 720 x 1280 in headless
# Chromium with software WebGL; then the desktop's first frame and frame time at the same size (Xvfb,
# llvmpipe). Needs the default and web builds (scripts/test.sh, or scripts/web.sh --build-only).
set -euo pipefail
cd "$(dirname "$0")/.."

[ -f build-web/site/genosprint.wasm ] || scripts/web.sh --build-only
[ -x build/bin/genosprint ] || { cmake --preset default >/dev/null && cmake --build build --target genosprint; }
[ -d web/test/node_modules/puppeteer-core ] || npm ci --prefix web/test --no-audit --no-fund --loglevel=error

node web/test/bench.mjs build-web/site "$@"

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
printf 'frame 100 down 505 176\nframe 102 up 505 176\n' > "$data/input.txt"
echo "desktop (Xvfb, llvmpipe), 720 x 1280, consent then the lab, 600 frames:"
xvfb-run -a -s "-screen 0 720x1280x24" build/bin/genosprint --window 720x1280 --benchmark --frames 600 \
  --seed 1 --input "$data/input.txt" --data "$data/save" --quiet 2>/dev/null | grep '^benchmark' || true
