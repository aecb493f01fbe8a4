#!/usr/bin/env bash
# Fuzzes the loaders side by side, starting from the game's own small files. Findings land in build/fuzz/.
# Run ./test first, for the media.
#   scripts/fuzz.sh [seconds] [model|bank|font|movie...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
loaders=("${@:2}")
((${#loaders[@]} > 0)) || loaders=(model bank font movie)
declare -A seeds=([model]='\.(nif|kf)' [bank]='\.bnk' [font]='\.nff' [movie]='\.swf')
declare -A largest=([model]=12 [bank]=100 [font]=400 [movie]=40) # KiB

scripts/setup.sh clang-16 libclang-rt-16-dev
scripts/build.sh fuzz "${loaders[@]/#/fuzz_}"

out=$PWD/build/fuzz
cd build/release/MediaDemo/Win32
fuzzers=()
for loader in "${loaders[@]}"; do
    mkdir -p "$out/corpus/$loader"
    find . -regextype egrep -iregex ".*${seeds[$loader]}" -size "-${largest[$loader]}k" -exec cp -t "$out/corpus/$loader" --backup=numbered {} +
    "$out/bin/fuzz_$loader" -max_total_time="$seconds" -timeout=10 -artifact_prefix="$out/$loader-" \
        "$out/corpus/$loader" >"$out/$loader.log" 2>&1 &
    fuzzers+=($!)
done

failed=0
for index in "${!fuzzers[@]}"; do
    wait "${fuzzers[index]}" || failed=1
    echo "${loaders[index]}: $(tail -n 1 "$out/${loaders[index]}.log")"
done
exit $failed
