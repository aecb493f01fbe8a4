#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the game and its tools, or over the files given.
# TIDY_JOBS sets how many clang-tidy processes run at once (every core by default).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh clang-16 clang-tidy-16
cmake --preset tidy --log-level=WARNING >/dev/null
ninja -C build/tidy common_headers >/dev/null

if (($# > 0)); then printf '%s\n' "$@"; else find src tools -name '*.cpp'; fi |
    xargs -n 4 -P "${TIDY_JOBS:-$(nproc)}" clang-tidy-16 -p build/tidy --quiet 2> >(grep -v 'warnings\? generated' >&2)
