#!/usr/bin/env bash
# Builds the browser version of GenoSprint (WebAssembly + WebGL 2, Emscripten from Debian) and serves it
# on this machine with Python's static file server, printing the address to open.
#   scripts/web.sh [--build-only] [--port N] [--lan]
# --lan serves on every network interface instead of 127.0.0.1 only, so that a phone on the same network
# can open it (see the README for the offline cache, which browsers allow only on localhost or https).
set -euo pipefail
cd "$(dirname "$0")/.."

port=8080
host=127.0.0.1
serve=1
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) serve=0 ;;
    --port) port="$2"; shift ;;
    --lan) host=0.0.0.0 ;;
    *) echo "web.sh: unknown option '$1' (--build-only, --port N, --lan)" >&2; exit 2 ;;
  esac
  shift
done

scripts/deps.sh build web
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"
site=build-web/site
[ "$serve" -eq 1 ] || { echo "Built: $site"; exit 0; }

echo "GenoSprint in the browser: http://127.0.0.1:${port}/"
if [ "$host" = 0.0.0.0 ]; then
  for address in $(hostname -I 2>/dev/null); do
    case "$address" in *:*) ;; *) echo "  on this network:        http://${address}:${port}/" ;; esac
  done
fi
echo "(add ?dev for the development keys; Ctrl+C stops the server)"
exec python3 -m http.server "$port" --bind "$host" --directory "$site"
