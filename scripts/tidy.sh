#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the game, its tools, tests and benchmarks, or over the
# files given. The fuzzers are only built by the "fuzz" preset, so they are checked as it compiles them.
# TIDY_JOBS sets how many clang-tidy processes run at once (every core by default).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh clang-16 clang-tidy-16 libclang-rt-16-dev
for preset in tidy fuzz; do
    [[ -f build/$preset/build.ninja ]] || cmake --preset $preset --log-level=WARNING >/dev/null
    ninja -C build/$preset common_headers >/dev/null
done

tidy() {
    xargs -r -n 4 -P "${TIDY_JOBS:-$(nproc)}" clang-tidy-16 -p "build/$1" --quiet 2> >(grep -v 'warnings\? generated' >&2)
}
if (($# > 0)); then
    printf '%s\n' "$@" | { grep -v '^tests/fuzz/' || true; } | tidy tidy
    printf '%s\n' "$@" | { grep '^tests/fuzz/' || true; } | tidy fuzz
else
    find src tools tests bench -name '*.cpp' -not -path 'tests/fuzz/*' | tidy tidy
    find tests/fuzz -name '*.cpp' | tidy fuzz
fi
