#!/usr/bin/env bash
# Formats all C++ files. With --check it changes nothing, and fails when a file is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
find src tools tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -n 32 -P "$(nproc)" clang-format "${mode[@]}"
