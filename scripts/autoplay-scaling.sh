#!/usr/bin/env bash
# How much faster autoplay runs with 8 workers than with one: the same plays once with --jobs 1 on one core
# and once with --jobs 8 on eight, the wall seconds of each, and the speed-up against its aim (at least
# 7.5 times). The two reports must agree line for line but for the timing, as the plays do not depend on
# how they are shared out. Prints the machine's load first: a busy machine cannot show the speed-up.
# Needs the default build (build/bin/autoplay).
#   scripts/autoplay-scaling.sh [--levels A-B] [--plays N] [--cores FIRST]   (eight cores from FIRST on)
set -euo pipefail
cd "$(dirname "$0")/.."

levels=0-29
plays=4
first=0
while [ $# -gt 0 ]; do
  case "$1" in
    --levels) levels="$2"; shift ;;
    --plays) plays="$2"; shift ;;
    --cores) first="$2"; shift ;;
    *) echo "usage: scripts/autoplay-scaling.sh [--levels A-B] [--plays N] [--cores FIRST]" >&2; exit 1 ;;
  esac
  shift
done
[ -x build/bin/autoplay ] || { echo "build/bin/autoplay is missing: build the default preset first" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
run() {  # jobs cores: prints the wall seconds
  local start end
  start=$(date +%s.%N)
  taskset -c "$2" build/bin/autoplay --levels "$levels" --plays "$plays" --jobs "$1" --out "$out/jobs$1" \
    2>/dev/null >"$out/jobs$1.txt"
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }'
}
one=$(run 1 "$first")
eight=$(run 8 "$first-$((first + 7))")
if ! diff <(grep -v ' plays in ' "$out/jobs1.txt") <(grep -v ' plays in ' "$out/jobs8.txt") >/dev/null; then
  echo "the reports of 1 and 8 workers differ" >&2
  exit 2
fi
awk -v one="$one" -v eight="$eight" 'BEGIN {
  s = (eight > 0) ? one / eight : 0
  verdict = (s >= 7.5) ? "met" : "NOT met"
  printf "1 job %.2f s, 8 jobs %.2f s: %.2fx faster at 8 jobs (at least 7.5x: %s)\n", one, eight, s, verdict
}'
