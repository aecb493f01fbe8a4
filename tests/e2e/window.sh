#!/usr/bin/env bash
# Plays the real program in a real window, knowing only what is on the screen: from the title into a match, through
# a kickoff and a snap, into the pause menu, back to the title and out. The plays are chosen with taps. Run it in the
# folder that holds the game.
set -euo pipefail
source "$(dirname "$0")/desktop.bash"

at_play_select() { pixel_is 8 370 'r < 90 && g < 130' && pixel_is 1015 560 'r < 90 && g < 130' && pixel_is 512 555 'r > 150 && g > 150'; }
left_play_select() { ! at_play_select; }

# Whatever the match is waiting for (the toss, the kick meter, the snap, the pass, a report), one of these gives it.
MOVES=("350 520" "350 470" flick "512 520" "512 580" "512 440" "350 580" flick)
move=0
play_along() {
    local next=${MOVES[move++ % ${#MOVES[@]}]}
    if [[ $next == flick ]]; then
        for y in 520 440 330 200; do xdotool mousemove 512 $y sleep 0.04; done
    else
        # shellcheck disable=SC2086
        click $next
    fi
}

# The pointer comes from elsewhere and presses in the same instant, as a touch screen, a tablet or a remote desktop
# sends it.
tap() {
    xdotool mousemove 900 150 sleep 0.3 mousemove "$1" "$2" click 1 sleep 0.3
}

# Asks for the pause menu and gives it time to appear, so that a slow frame does not make the next press close it.
press_escape() {
    xdotool mousemove 900 384 key Escape
    for _ in {1..30}; do
        ! paused || return 0
        sleep 0.1
    done
}

start_game
await at_title
timeout 10 ./varnel 2>"$work/second" && [[ ! -s $work/second ]] || fail "a second copy did not leave quietly"

await left_title tap 200 320
await at_coin_toss click 880 715

# The first choice of a play may be the kickoff's. Between the next two lies a snap.
for _ in 1 2; do
    await at_play_select play_along
    # Each tap takes a card: a kickoff's play, or a category and then its play.
    PATIENCE=30 await left_play_select tap 236 470
done
await at_play_select play_along

await paused press_escape
quit_to_title
await left_title click 265 712
await has_exited click 410 435

wait "$game" || fail "exit code $?"
! grep -vE 'Debug System initialized|initial = ([0-9]+), final = \1\. *$' "$work/log" || fail "the game reported something"
