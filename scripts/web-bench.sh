#!/usr/bin/env bash
# Benchmarks the browser build beside the desktop build, in one run: download size (compressed as a
# server sends it), page load to the first interactive frame (and the start's steps on the way), and frame
# time at 720 x 1280 in headless Chromium with software WebGL, at the desktop's quality and as a mid-range
# phone; then the desktop's frame time at the same size in the same scene (Xvfb, llvmpipe), both ways, and
# the browser's frame over the desktop's.
# Both run on the same two cores (the machine's last two unless --cores LIST): the desktop's rasteriser
# with two threads, the browser's (SwiftShader) with the cores it is given.
# Needs the default and web builds (scripts/test.sh, or scripts/web.sh --build-only).
#   scripts/web-bench.sh [--cores LIST] [--seconds N] [--loads N]   (--loads: page loads for the first frame)
set -euo pipefail
cd "$(dirname "$0")/.."

last=$(($(nproc) - 1))
cores="$((last > 0 ? last - 1 : 0)),$last"
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --cores) cores="$2"; shift ;;
    *) args+=("$1") ;;
  esac
  shift
done

[ -f build-web/site/genosprint.wasm ] || scripts/web.sh --build-only
[ -x build/bin/genosprint ] || { cmake --preset default >/dev/null && cmake --build build --target genosprint; }
[ -d web/test/node_modules/puppeteer-core ] || npm ci --prefix web/test --no-audit --no-fund --loglevel=error

echo "browser and desktop on cores $cores"
web=$(taskset -c "$cores" node web/test/bench.mjs build-web/site "${args[@]}")
grep -v '^web_.*_ms=' <<<"$web"

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
printf 'frame 100 down 505 176\nframe 102 up 505 176\n' > "$data/input.txt"
# The desktop's benchmark line for the lab, with a save folder of its own (the first argument); further
# options (--phone MB) choose the device.
desktop_frames() {
  local save="$data/$1"
  shift
  LP_NUM_THREADS=2 taskset -c "$cores" xvfb-run -a -s "-screen 0 720x1280x24" build/bin/genosprint \
    --window 720x1280 --benchmark --frames 600 --benchmark-from 200 --seed 1 --input "$data/input.txt" \
    --data "$save" --quiet "$@" 2>/dev/null | grep '^benchmark' || true
}
# browser frame / desktop frame; against the goal unless a fourth argument says what it is instead.
ratio() {
  local web_ms desktop_ms
  web_ms=$(sed -n "s/^$1=//p" <<<"$web")
  desktop_ms=$(sed -n 's/.* mean_ms=\([0-9.]*\).*/\1/p' <<<"$2")
  [ -n "$web_ms" ] && [ -n "$desktop_ms" ] || return 0
  awk -v w="$web_ms" -v d="$desktop_ms" -v what="$3" -v note="${4:-}" 'BEGIN { r = w / d
    printf "browser frame / desktop frame, %s: %.2f; %s\n", what, r,
           note != "" ? note : (r <= 1.1 ? "goal <= 1.1: met" : "goal <= 1.1: NOT met") }'
}
echo "desktop (Xvfb, llvmpipe at 2 threads), 720 x 1280, consent then the lab, 600 frames:"
desktop=$(desktop_frames save)
echo "$desktop"
echo "desktop as a mid-range phone (--phone 2000):"
phone=$(desktop_frames phone-save --phone 2000)
echo "$phone"
ratio web_frame_mean_ms "$desktop" "lab at the desktop's quality (high-end: 2 samples asked, 4 given by both rasterisers)"
ratio web_phone_frame_mean_ms "$phone" "lab on a mid-range phone" \
  "for information: the browser shows at most 60 frames a second (16.7 ms), the desktop here runs unpaced"
