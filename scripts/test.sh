#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice through ctest: under the sanitizers, and in
# the optimised build that players get (faults of timing, layout and optimisation show only there); then fuzzes
# every reader of outside bytes for a short while (scripts/fuzz.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan "$@"
cmake --preset release-tests >/dev/null
cmake --build --preset release-tests
ctest --preset release-tests "$@"
scripts/fuzz.sh
