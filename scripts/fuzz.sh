#!/usr/bin/env bash
# Fuzzes the loaders side by side, starting from the game's own small files. Findings land in build/fuzz/.
# Run ./test first, for the media.
#   scripts/fuzz.sh [seconds] [model|bank|font|movie|picture|actor|outline|data...]
# FUZZ_JOBS sets how many run at once (all of them by default); each takes one core.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
loaders=("${@:2}")
((${#loaders[@]} > 0)) || loaders=(model bank font movie picture actor outline data)
declare -A seeds=([model]='\.(nif|kf)' [bank]='\.bnk' [font]='\.nff' [movie]='\.swf'
    [picture]='(\.png|\.tga|\.qtg|/HUD/.*\.nif)' [actor]='\.kfm' [outline]='\.(otf|ttf)' [data]='\.xml')
declare -A largest=([model]=12 [bank]=100 [font]=400 [movie]=40 [picture]=16 [actor]=8 [outline]=100 [data]=40) # KiB

scripts/setup.sh clang-16 libclang-rt-16-dev
scripts/build.sh fuzz "${loaders[@]/#/fuzz_}"

out=$PWD/build/fuzz
cd build/release/MediaDemo/Win32

# The playbook is too large to start from, so the data files get a copy of it with one of each kind of element.
seed_playbook() {
    python3 - PlayBook.xml "$1/PlayBook.xml" <<'EOF'
import sys, xml.etree.ElementTree as tree
book = tree.parse(sys.argv[1])
for element in book.iter():
    seen = set()
    for child in list(element):
        if child.tag in seen:
            element.remove(child)
        seen.add(child.tag)
book.write(sys.argv[2])
EOF
}

run() {
    local loader=$1 corpus=$out/corpus/$1
    mkdir -p "$corpus"
    find . -regextype egrep -iregex ".*${seeds[$loader]}" -size "-${largest[$loader]}k" -exec cp -t "$corpus" --backup=numbered {} +
    [[ $loader != data ]] || seed_playbook "$corpus"
    local status=0
    "$out/bin/fuzz_$loader" -max_total_time="$seconds" -timeout=10 -artifact_prefix="$out/$loader-" \
        "$corpus" >"$out/$loader.log" 2>&1 || status=$?
    echo $status >"$out/$loader.status"
}

for loader in "${loaders[@]}"; do
    while (($(jobs -rp | wc -l) >= ${FUZZ_JOBS:-${#loaders[@]}})); do wait -n || true; done
    run "$loader" &
done
wait

failed=0
for loader in "${loaders[@]}"; do
    [[ $(cat "$out/$loader.status") == 0 ]] || failed=1
    echo "$loader: $(grep -E '^#[0-9]+' "$out/$loader.log" | tail -n 1) / $(tail -n 1 "$out/$loader.log")"
done
exit $failed
