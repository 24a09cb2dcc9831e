#!/usr/bin/env bash
# Installs the Debian packages the project needs. Groups: build, test, desktop, fuzz, web, package (default:
# these six), and bench (the Godot 3 peer scene of desktop_bench; not needed to build or test).
# test: ffmpeg's loudness meter reads the music and the effect clips.
# fuzz: clang with libFuzzer and the sanitizer runtimes, for fuzz/.
# web: the WebAssembly build (Emscripten, stb_truetype) and the headless browser its test drives.
# As root it installs what is missing; otherwise it prints the exact command to run.
set -euo pipefail

build_pkgs=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev clang-format clang-tidy)
test_pkgs=(mono-mcs mono-runtime libmono-system-runtime-serialization4.0-cil xvfb xauth libgl1-mesa-dri ffmpeg)
fuzz_pkgs=(clang libclang-rt-14-dev)
desktop_pkgs=(libsdl2-dev libgl-dev libstb-dev zlib1g-dev fonts-dejavu-core fonts-comfortaa fonts-league-spartan sox libgl1-mesa-dri libegl-mesa0 xdg-utils)
web_pkgs=(emscripten libstb-dev chromium nodejs fonts-dejavu-core fonts-comfortaa fonts-league-spartan)
bench_pkgs=(godot3)
# CPack's Debian packages: dpkg-shlibdeps (dpkg-dev) names the libraries' packages, file finds the programs.
package_pkgs=(dpkg-dev file)

groups=("$@")
[ ${#groups[@]} -eq 0 ] && groups=(build test desktop fuzz web package)
wanted=()
for g in "${groups[@]}"; do
  case "$g" in
    build) wanted+=("${build_pkgs[@]}") ;;
    test) wanted+=("${test_pkgs[@]}") ;;
    desktop) wanted+=("${desktop_pkgs[@]}") ;;
    fuzz) wanted+=("${fuzz_pkgs[@]}") ;;
    web) wanted+=("${web_pkgs[@]}"); command -v npm >/dev/null || wanted+=(npm) ;;
    bench) wanted+=("${bench_pkgs[@]}") ;;
    package) wanted+=("${package_pkgs[@]}") ;;
    *) echo "deps.sh: unknown group '$g' (build, test, desktop, fuzz, web, bench, package)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run: sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
# Update the package lists once, and only when an install fails for want of them.
if ! apt-get install -y --no-install-recommends "${missing[@]}"; then
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
