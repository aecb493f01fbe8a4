#!/usr/bin/env bash
# Starts the real program where it finds no media: it ends with a failure status and says where it looked. Run it in
# the folder that holds the game.
set -uo pipefail
game=$PWD/varnel
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

XDG_DATA_HOME=$work SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout 30 "$game" 2>"$work/log"
status=$?
((status == 1)) || { echo "exit code $status" && cat "$work/log" && exit 1; }
grep -q "Error loading font '${work%/*}/MediaDemo/Win32/fonts/ArialBlack_12.nff'" "$work/log" || { echo "the game did not say where it looked" && cat "$work/log" && exit 1; }
# Even so it ends with the count of its objects, and a start that failed has left none of them behind.
grep -Eq 'RefCounted counts:  initial = ([0-9]+), final = \1\.' "$work/log" || { echo "no clean object count" && cat "$work/log" && exit 1; }
! grep -q 'leaking' "$work/log" || { echo "the failed start leaked" && cat "$work/log" && exit 1; }
