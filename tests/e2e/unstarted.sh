#!/usr/bin/env bash
# Starts the real program where it finds no media: it ends with a failure status and says why. Run it in the folder
# that holds the game.
set -uo pipefail
game=$PWD/varnel
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

XDG_DATA_HOME=$work SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout 30 "$game" 2>"$work/log"
status=$?
((status == 1)) || { echo "exit code $status" && cat "$work/log" && exit 1; }
grep -q 'There is no media folder' "$work/log" || { echo "the game did not say why" && cat "$work/log" && exit 1; }
