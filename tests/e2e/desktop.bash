# What the tests that play the real program in a real window share: a display of their own, a look at its pixels,
# and patience. Source it in the folder that holds the game; it starts the display at once.

# The display's size; a test may give another before it sources this.
WIDTH=${WIDTH:-1024}
HEIGHT=${HEIGHT:-768}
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
has_exited() { ! kill -0 "$game" 2>/dev/null; }
# The pause menu's three buttons, one above the other.
paused() { pixel_is 390 405 'b > 220 && r < 190' && pixel_is 390 535 'b > 220 && r < 190' && pixel_is 390 665 'b > 220 && r < 190'; }
resumed() { ! paused; }
# From the pause menu back to the title: its top button, then the confirmation's.
quit_to_title() {
    await resumed click 512 405
    await at_title click 350 325
}

click() {
    xdotool mousemove "$1" "$2" sleep 0.15 click "${3:-1}" sleep 0.15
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

# Starts the game in the background as $game, its standard error going to $work/log.
start_game() {
    ./varnel 2>"$work/log" &
    game=$!
}

# The game's own window; the display has no other.
game_window() { xdotool search --name '^Varnel' | head -1; }

# No reset between the game's runs, for the reason bench/desktop.py gives.
Xvfb -displayfd 3 -noreset -screen 0 ${WIDTH}x${HEIGHT}x24 -fbdir "$work" 3>"$work/display" 2>/dev/null &
until [[ -s $work/display ]]; do sleep 0.1; done
export DISPLAY=":$(<"$work/display")" XDG_DATA_HOME=$work ALSOFT_DRIVERS=null SDL_VIDEODRIVER=x11
