#!/usr/bin/env bash
# Prints how fast the game is on this computer: the engine's hot spots, the start-up, the menus, and a match on
# every field. Let nothing else run meanwhile. It takes two to four minutes.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh release engine_bench game_bench media >/dev/null
cd build/release/bin

# The figures are meant for eight cores; a bigger computer lends the drawing only eight.
run=()
if (($(nproc) > 8)); then
    run=(taskset --cpu-list 0-7)
fi

echo "load average $(cut -d ' ' -f 1-3 /proc/loadavg) on $(nproc) cores, measured on eight"
"${run[@]}" ./engine_bench 2>/dev/null | tail -n 2
for what in menus ../MediaDemo/Win32/*/Scripts; do
    "${run[@]}" ./game_bench "$(basename "${what%/Scripts}")" 2> >(grep -v 'Debug System initialized' >&2)
done
echo "load average $(cut -d ' ' -f 1-3 /proc/loadavg) at the end, after $SECONDS s"
