#!/usr/bin/env bash
# Takes the first practice course in a real window as a person does: Doggy Handler and then Tricky Dog, reading each
# text only once it is typed out and doing what it says, at a hand's pace. The course is done when its last text has
# given way to the next lesson's and the menu opens Ball Toss. Run it in the folder that holds the game.
set -euo pipefail
source "$(dirname "$0")/desktop.bash"

# Counts the yellow and red dots of a box of the screen (left, top, right, bottom), read on a grid of every other pixel.
ink_in() {
    python3 - "$work/Xvfb_screen0" "$WIDTH" "$HEIGHT" "$@" <<'EOF'
import sys
path, (width, height, left, top, right, bottom) = sys.argv[1], map(int, sys.argv[2:])
data = open(path, 'rb').read()[-width * height * 4:]
ink = 0
for y in range(top, bottom, 2):
    row = data[y * width * 4:(y + 1) * width * 4]
    for x in range(left, right, 2):
        b, g, r = row[4 * x], row[4 * x + 1], row[4 * x + 2]
        ink += r > 200 and b < 110 and (g > 170 or g < 110)
print(ink)
EOF
}

# The practice texts are written in yellow, and what they ask for in red, on the band across the foot of the screen;
# what the band shows is known by how much ink it holds.
text_ink() { ink_in 20 560 1000 720; }

# Waits for a text other than the one last read, and reads it once it has stopped growing.
last_text=0
read_text() {
    local deadline=$((SECONDS + PATIENCE)) ink steady=0 before=-1
    while ((SECONDS < deadline)); do
        ! has_exited || fail "the game ended while waiting for a text"
        ink=$(text_ink)
        if ((ink > 200 && ink != last_text && ink == before)); then
            ((++steady < 3)) || break
        else
            steady=0
        fi
        before=$ink
        sleep 0.2
    done
    ((SECONDS < deadline)) || fail "no new text after the one of ${last_text} dots"
    last_text=$ink
    echo "$SECONDS s: a text of $ink dots"
    sleep 1 # the time it takes to read it
}

# Keeps doing something until the next text is typed out: the one after the text now read, or that text again once
# it has gone away. Says how long that took.
until_next_text() {
    local shown=$last_text start=$SECONDS ink before=-1 steady=0 cleared=0
    while :; do
        ((SECONDS - start < 60)) || fail "a minute of doing what the text of $shown dots asks did not move the lesson on"
        ! has_exited || fail "the game ended while waiting for a text"
        ink=$(text_ink)
        ((ink > 200)) || cleared=1
        if ((ink > 200 && (ink != shown || cleared) && ink == before)); then
            ((++steady < 3)) || break
        else
            steady=0
        fi
        before=$ink
        "$@"
        sleep 0.2
    done
    took=$((SECONDS - start))
    last_text=$ink
    echo "$SECONDS s: after $took s, a text of $ink dots"
    sleep 1
}

# Presses a button and holds it down until the next text, as a text that says "Press and hold" means.
hold_until_next_text() {
    xdotool mousedown "$1"
    until_next_text "${@:2}"
}

press() { xdotool mousemove 512 300 sleep 0.15 click 1; }
# Moves the bone briskly about the field.
wave() {
    for x in 300 700 300 700; do xdotool mousemove $x 250 sleep 0.1; done
}
# While the dog runs locked ahead, the mouse goes left and right, or up and down.
sway() { xdotool mousemove 380 320 sleep 0.12 mousemove 640 320 sleep 0.12 mousemove 512 320; }
bob() { xdotool mousemove 512 420 sleep 0.12 mousemove 512 220 sleep 0.12 mousemove 512 320; }

# The course menu's second row is written in yellow once the course may be taken, and in grey before.
ball_toss_open() { (($(ink_in 400 355 630 400) > 300)); }
at_courses() { pixel_is 215 170 'r > 200 && g > 200 && b > 150' && pixel_is 300 107 'r > 200 && g > 170 && b < 120'; }

start_game
await at_title
await left_title click 200 485
await at_courses click 880 720
! ball_toss_open || fail "Ball Toss was open before the first course"
click 510 290
click 510 290

# Doggy Handler: the bone, then the dog that follows it to the end zone.
read_text
# Until the praise, which asks for a click; a short reminder to move the bone gently may come first.
first=$last_text
until ink=$(text_ink) && ((ink > 1000 && ink != first)); do
    ((SECONDS < 200)) || fail "moving the bone about brought no praise"
    wave
done
read_text # "Great job! ... Click to continue."
press
read_text # the circle under the dog that is ready
press
read_text # the dog has the ball
press
read_text # the bone at the top of the screen
press
read_text # hold Left-Click for the best path
hold_until_next_text 1 xdotool mousemove 512 120
xdotool mouseup 1
touchdown=$last_text
press
read_text # on to the tricky moves
press

# Tricky Dog.
read_text # "Let's try some TRICKY MOVES"
asked_to_hold=$last_text
press
read_text # the dog locks straight ahead while Left-Click is held
asked_to_hold=$last_text
hold_until_next_text 1
((last_text != asked_to_hold)) || fail "holding Left-Click for $took s brought the same text back"
# "You got it! ... Press and hold Left-Click to continue."
xdotool mouseup 1
# The dog runs on through the next three texts, locked straight ahead while Left-Click is held.
in_play() { ((last_text != touchdown)) || fail "the dog scored before he had $1"; }
hold_until_next_text 1 # "While still holding Left-Click, move the Mouse left or right to dodge."
in_play "been asked to dodge"
until_next_text sway # "... move the Mouse up or down to jump."
in_play "been asked to jump"
until_next_text bob # "... try releasing Left-Click, and hold Right-Click to make your dog walk!"
in_play "been asked to walk"
xdotool mouseup 1
hold_until_next_text 3
xdotool mouseup 3
in_play walked
press # "Nice moves! ..."
read_text
((last_text != asked_to_hold)) || fail "Tricky Dog started over"

# The practice menu shows the next course open.
await at_courses xdotool mousemove 900 384 key Escape sleep 1
ball_toss_open || fail "Ball Toss is still closed after the first course"
! grep -vE 'Debug System initialized|initial = ([0-9]+), final = \1\. *$' "$work/log" || fail "the game reported something"
