#!/usr/bin/env bash
# The browser version's test: builds the web version (as scripts/web.sh does) and the savefile tool, then
# plays the game in headless Chromium by touch: consent, lab, injection, start, countdown, race, win panel
# and its rewarded ad, reload, offline start. Installs what is missing first (scripts/deps.sh).
#   scripts/web-test.sh [--keep DIR]   --keep leaves the test's screenshots in DIR
# GS_WEB_TEST_LOG=1 echoes the page's console.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh build desktop web
jobs=$(nproc)
# The save file tool of the desktop build reads the page's save back.
[ -f build/build.ninja ] || cmake --preset default >/dev/null
cmake --build build --target savefile -j "$jobs" >/dev/null
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
# The browser test's only npm package (puppeteer-core) drives the installed Chromium and downloads no browser.
npm ci --prefix web/test --no-audit --no-fund --loglevel=error
node web/test/play_test.mjs build-web/site build/bin/savefile "$@"
