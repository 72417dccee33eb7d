#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it: in a window when a display is present,
# otherwise headless for a bounded time, writing PNG screenshots to out/screenshots.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    exec build/release/harrowfell "$@"
else
    # A first launch each time: a fresh data directory, a script that accepts the privacy notice, and a fixed
    # seed so the tour unfolds the same way each time.
    rm -rf out/screenshots out/data
    mkdir -p out/screenshots
    echo "No display found: running headless, screenshots go to out/screenshots"
    exec build/release/harrowfell --headless --seed 1 --frames 2700 --screenshot-every 150 --out out/screenshots \
        --data-dir out/data --input scripts/headless-tour.txt "$@"
fi
