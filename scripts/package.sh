#!/usr/bin/env bash
# Builds GenoSprint's Debian package with CPack and prints its name, size and declared dependencies.
#   scripts/package.sh                   build in build-package/ -> build-package/genosprint_<version>_<arch>.deb
#   scripts/package.sh --build-dir DIR   package an already configured build folder (e.g. build) instead
# Install it with: sudo apt install ./build-package/genosprint_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh build desktop package

build=build-package
if [ "${1:-}" = "--build-dir" ]; then
  build=${2:?--build-dir needs a folder}
  shift 2
  [ -f "$build/CMakeCache.txt" ] || { echo "package.sh: $build is not a configured build folder" >&2; exit 2; }
else
  # The tested build type (the default preset's); CPack strips the debug information. GCC 12 at -O3
  # (Release) reports false -Wrestrict faults in string concatenation, which -Werror turns into failures.
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGS_TESTS=OFF -DGS_BENCH=OFF "$@" >/dev/null
fi

cmake --build "$build" -j "$(nproc)"
rm -f "$build"/genosprint_*.deb
if ! (cd "$build" && cpack -G DEB >cpack.log 2>&1); then
  cat "$build/cpack.log" >&2
  exit 1
fi
deb=$(ls "$build"/genosprint_*.deb)
echo "package: $deb ($(du -k "$deb" | cut -f1) KiB, $(dpkg-deb -f "$deb" Installed-Size) KiB installed)"
echo "depends: $(dpkg-deb -f "$deb" Depends)"
echo "recommends: $(dpkg-deb -f "$deb" Recommends)"
