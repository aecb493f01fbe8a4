#!/usr/bin/env bash
# Works the real program with a pointer that jumps, as tablets, virtual machines and remote desktops move it. In the
# menus, after a jump to each corner of the screen a left click goes forward and a right click goes back. In a
# match, after a jump to each corner the game's pointer is drawn where the desktop's is, and a click there hits what
# it is drawn on. Run it in the folder that holds the game.
set -euo pipefail
source "$(dirname "$0")/desktop.bash"

CORNERS=("0 0" "$((WIDTH - 1)) 0" "0 $((HEIGHT - 1))" "$((WIDTH - 1)) $((HEIGHT - 1))")
# A point of the coin toss's plain panel near each corner, in the same order.
NEAR_CORNERS=("200 230" "800 230" "200 520" "800 520")

# The game's pointer is drawn with its tip at the point: the orange of its arrow lies below and to the right.
pointer_drawn_at() { pixel_is $(($1 + 24)) $(($2 + 31)) 'r > 230 && g > 140 && g < 215 && b < 90'; }
# The toss's choice of heads or tails has given way to the flip.
chose_a_side() { pixel_is 300 515 'g > r + 40 && g > b + 80'; }

# Flips the coin, then asks for the pause menu, which the choice of kick or receive allows, and gives it time to appear.
flip_and_pause() {
    click 512 300
    xdotool key Escape
    for _ in {1..30}; do
        ! paused || return 0
        sleep 0.1
    done
}

start_game
await at_title
await left_title click 200 320
await at_coin_toss click 880 715
for i in "${!CORNERS[@]}"; do
    # shellcheck disable=SC2086
    xdotool mousemove ${CORNERS[i]} sleep 0.3
    # shellcheck disable=SC2086
    await "pointer_drawn_at ${NEAR_CORNERS[i]}" xdotool mousemove ${NEAR_CORNERS[i]}
done
await chose_a_side click 350 515
await paused flip_and_pause
quit_to_title

for corner in "${CORNERS[@]}"; do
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
