#!/usr/bin/env bash
# Builds code and media into build/<preset>.
#   scripts/build.sh [release|sanitize|threads] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-release}
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
ninja -C "build/$preset" "${@:2}"
