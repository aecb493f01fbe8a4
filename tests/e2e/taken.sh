#!/usr/bin/env bash
# Takes the real program's window away from it, as another program may, at the title and in a match: the game ends
# with one plain line and a failure status, and does not abort. Run it in the folder that holds the game.
set -euo pipefail
source "$(dirname "$0")/desktop.bash"

# Destroys the game's window and checks how the game ends.
take_window() {
    xdotool windowclose "$(game_window)"
    await has_exited
    local status=0
    wait "$game" || status=$?
    ((status == 1)) || fail "exit code $status"
    grep -vE 'Debug System initialized' "$work/log" >"$work/said" || true
    [[ $(wc -l <"$work/said") == 1 ]] && grep -q 'window was closed by another program' "$work/said" ||
        fail "the game did not end with one plain line"
}

start_game
await at_title
take_window

start_game
await at_title
await left_title click 200 320
await at_coin_toss click 880 715
take_window
