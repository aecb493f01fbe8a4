#!/usr/bin/env bash
# Plays the real program in a real window, knowing only what is on the screen: from the title into a match, through
# a kickoff and a snap, into the pause menu, back to the title and out. Run it in the folder that holds the game.
set -euo pipefail

WIDTH=1024
HEIGHT=768
PATIENCE=240 # seconds, for each stage

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $1"
    describe_screen
    cat "$work/log"
    cp "$work/Xvfb_screen0" window-failure.xwd
    exit 1
}

# Tests the red, green and blue of a pixel with an arithmetic expression.
pixel_is() {
    local b g r offset=$(($(stat -c %s "$work/Xvfb_screen0") - 4 * (WIDTH * (HEIGHT - $2) - $1)))
    read -r b g r < <(od -An -tu1 -N3 -j "$offset" "$work/Xvfb_screen0")
    (($3))
}

# What the stages look at, for a report of a failure.
describe_screen() {
    local b g r offset point
    for point in "60 485" "60 410" "60 325" "200 260" "350 90" "8 370" "1015 560" "512 555" "390 405" "390 535" "390 665"; do
        set -- $point
        offset=$(($(stat -c %s "$work/Xvfb_screen0") - 4 * (WIDTH * (HEIGHT - $2) - $1)))
        read -r b g r < <(od -An -tu1 -N3 -j "$offset" "$work/Xvfb_screen0")
        echo "pixel $1,$2: red $r green $g blue $b"
    done
}

at_title() { pixel_is 60 485 'b > 160 && r < 100' && pixel_is 60 410 'r > 220 && b < 130' && pixel_is 60 325 'g > 160 && b < 140'; }
left_title() { ! at_title; }
at_coin_toss() { pixel_is 200 260 'r > 230 && g > 215 && b > 190' && pixel_is 350 90 'b > 130 && r < 70'; }
at_play_select() { pixel_is 8 370 'r < 90 && g < 130' && pixel_is 1015 560 'r < 90 && g < 130' && pixel_is 512 555 'r > 150 && g > 150'; }
left_play_select() { ! at_play_select; }
# The pause menu's three buttons, one above the other.
paused() { pixel_is 390 405 'b > 220 && r < 190' && pixel_is 390 535 'b > 220 && r < 190' && pixel_is 390 665 'b > 220 && r < 190'; }
resumed() { ! paused; }
has_exited() { ! kill -0 "$game" 2>/dev/null; }

click() {
    xdotool mousemove "$1" "$2" sleep 0.15 click 1 sleep 0.15
}

# A match draws its pointer a third farther from the middle row than the desktop's is.
click_in_match() { click "$1" $((HEIGHT / 2 + ($2 - HEIGHT / 2) * 3 / 4)); }

# Whatever the match is waiting for (the toss, the kick meter, the snap, the pass, a report), one of these gives it.
MOVES=("350 520" "350 470" flick "512 520" "512 580" "512 440" "350 580" flick)
move=0
play_along() {
    local next=${MOVES[move++ % ${#MOVES[@]}]}
    if [[ $next == flick ]]; then
        for y in 520 440 330 200; do xdotool mousemove 512 $y sleep 0.04; done
    else
        # shellcheck disable=SC2086
        click_in_match $next
    fi
}

# Asks for the pause menu and gives it time to appear, so that a slow frame does not make the next press close it.
press_escape() {
    xdotool mousemove 900 384 key Escape
    for _ in {1..30}; do
        ! paused || return 0
        sleep 0.1
    done
}

# Repeats a command until a condition holds.
await() {
    local deadline=$((SECONDS + PATIENCE))
    until $1; do
        ((SECONDS < deadline)) || fail "never $1"
        [[ $1 == has_exited ]] || ! has_exited || fail "the game ended before $1"
        "${@:2}"
        sleep 0.1
    done
    echo "$SECONDS s: $1"
}

Xvfb -displayfd 3 -screen 0 ${WIDTH}x${HEIGHT}x24 -fbdir "$work" 3>"$work/display" 2>/dev/null &
until [[ -s $work/display ]]; do sleep 0.1; done
export DISPLAY=":$(<"$work/display")" XDG_DATA_HOME=$work ALSOFT_DRIVERS=null SDL_VIDEODRIVER=x11

./varnel 2>"$work/log" &
game=$!
await at_title
timeout 10 ./varnel 2>"$work/second" && [[ ! -s $work/second ]] || fail "a second copy did not leave quietly"

await left_title click 200 320
await at_coin_toss click 880 715

# The first choice of a play may be the kickoff's. Between the next two lies a snap.
for _ in 1 2; do
    await at_play_select play_along
    await left_play_select click_in_match 250 470
done
await at_play_select play_along

await paused press_escape
await resumed click_in_match 512 405
await at_title click_in_match 350 325
await left_title click 265 712
await has_exited click 410 435

wait "$game" || fail "exit code $?"
! grep -vE 'Debug System initialized|initial = ([0-9]+), final = \1\. *$' "$work/log" || fail "the game reported something"
