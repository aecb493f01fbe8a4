#!/usr/bin/env bash
# Starts the real program on a display larger than its window that no window manager looks after, where nothing can
# make the window fill the screen: it stays in the middle at its own size, and a click lands where the pointer is.
# Run it in the folder that holds the game.
set -euo pipefail
WIDTH=1280
HEIGHT=1024
source "$(dirname "$0")/desktop.bash"

# The window's corner on the screen.
LEFT=$(((WIDTH - 1024) / 2))
TOP=$(((HEIGHT - 768) / 2))
in_window() { pixel_is $((LEFT + $1)) $((TOP + $2)) "$3"; }
at_title_in_window() { in_window 60 485 'b > 160 && r < 100' && in_window 60 410 'r > 220 && b < 130' && in_window 60 325 'g > 160 && b < 140'; }
left_title_in_window() { ! at_title_in_window; }

start_game
await at_title_in_window
# Play Now, at the window's own point.
await left_title_in_window click $((LEFT + 200)) $((TOP + 320))
kill "$game"
wait "$game" || true
! grep -vE 'Debug System initialized|initial = ([0-9]+), final = \1\. *$' "$work/log" || fail "the game reported something"
