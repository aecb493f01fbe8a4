#!/usr/bin/env bash
# Works the real program's menus with a pointer that jumps, as tablets, virtual machines and remote desktops move
# it: after a jump to each corner of the screen a left click goes forward and a right click goes back. Run it in
# the folder that holds the game.
set -euo pipefail
source "$(dirname "$0")/desktop.bash"

start_game
await at_title
for corner in "0 0" "$((WIDTH - 1)) 0" "0 $((HEIGHT - 1))" "$((WIDTH - 1)) $((HEIGHT - 1))"; do
    # shellcheck disable=SC2086
    xdotool mousemove $corner sleep 0.3
    await left_title click 200 320
    click 600 420 3
    await at_title
done
await left_title click 265 712
await has_exited click 410 435

wait "$game" || fail "exit code $?"
! grep -vE 'Debug System initialized|initial = ([0-9]+), final = \1\. *$' "$work/log" || fail "the game reported something"
