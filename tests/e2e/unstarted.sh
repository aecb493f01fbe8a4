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
grep -q 'MediaDemo/Win32/QmGameShell/Cursors.qtg. does not exist' "$work/log" || { echo "the game did not say why" && cat "$work/log" && exit 1; }
# Even so it ends with the count of its objects, and a start that failed has left none of them behind.
grep -Eq 'RefCounted counts:  initial = ([0-9]+), final = \1\.' "$work/log" || { echo "no clean object count" && cat "$work/log" && exit 1; }
! grep -q 'leaking' "$work/log" || { echo "the failed start leaked" && cat "$work/log" && exit 1; }
