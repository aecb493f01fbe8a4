#!/usr/bin/env python3
"""Times the real program as a player meets it: in a window on a display of its own (Xvfb), with the sound that
this computer has, from exec to the title and into a quick match of a few plays. For each run it prints

  start     exec to the first picture and to the title, with an empty shader cache (cold) and a full one (warm)
  memory    the peak at the title and in the match
  kick-off  Kick Off! to the coin toss: the wait for the loading screen, the loading screen, and the fly-in, which
            a click would skip
  play      the frames drawn in play: median, 99th percentile and longest of the main thread's work on each
            frame, and frames a second

and at the end the range of each figure over the runs. The program is the game's own, unchanged; bench/SwapClock.cpp,
preloaded, notes each picture that it shows. A new player's quick match is played at Golden Cliffs (Coast), and most
fields open only in a season: --field plays another field's folder in Coast's place, in a linked copy of the media.
Let nothing else run meanwhile. A run takes about two minutes.
"""
import argparse
import mmap
import os
import pathlib
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

BIN = pathlib.Path(__file__).resolve().parent.parent / "build" / "release" / "bin"
FAILURE_PICTURE = "desktop-failure.xwd"  # what the screen showed when a stage never came
WIDTH, HEIGHT = 1024, 768
PATIENCE = 120  # seconds for each stage
TITLE_SETTLES = 3.0  # seconds in which the title loads its scene and models
POLL = 0.004  # seconds between looks at the screen

# The figures are meant for eight cores; a bigger computer lends the game only eight.
EIGHT_CORES = ["taskset", "--cpu-list", "0-7"] if os.cpu_count() > 8 else []

FIRST_FIELD = "Coast"  # the folder of the field where a new player's quick match is played

# Whatever the match is waiting for (the toss, the kick meter, the snap, the pass, a report), one of these gives it.
MOVES = [(350, 520), (350, 470), "flick", (512, 520), (512, 580), (512, 440), (350, 580), "flick"]


class Screen:
    """The display's pixels, as Xvfb keeps them in a file."""

    def __init__(self, path):
        self.path = path
        self.file = open(path, "rb")
        self.map = mmap.mmap(self.file.fileno(), 0, access=mmap.ACCESS_READ)

    def pixel(self, x, y):
        offset = len(self.map) - 4 * (WIDTH * (HEIGHT - y) - x)
        blue, green, red = self.map[offset:offset + 3]
        return red, green, blue

    def at_title(self):
        r1, g1, b1 = self.pixel(60, 485)
        r2, g2, b2 = self.pixel(60, 410)
        r3, g3, b3 = self.pixel(60, 325)
        return b1 > 160 and r1 < 100 and r2 > 220 and b2 < 130 and g3 > 160 and b3 < 140

    def loading(self):
        r1, g1, b1 = self.pixel(512, 120)  # the word on top
        r2, g2, b2 = self.pixel(512, 600)  # the tip's card
        return r1 > 240 and 180 < g1 < 215 and b1 < 120 and r2 > 240 and g2 > 230 and b2 > 200

    def at_coin_toss(self):
        r1, g1, b1 = self.pixel(200, 260)
        r2, g2, b2 = self.pixel(350, 90)
        return r1 > 230 and g1 > 215 and b1 > 190 and b2 > 130 and r2 < 70

    def at_play_select(self):
        r1, g1, _ = self.pixel(8, 370)
        r2, g2, _ = self.pixel(1015, 560)
        r3, g3, _ = self.pixel(512, 555)
        return r1 < 90 and g1 < 130 and r2 < 90 and g2 < 130 and r3 > 150 and g3 > 150


class Game:
    """One run of the program, with its pictures noted."""

    def __init__(self, work, environment):
        self.swaps_path = work / "swaps"
        self.sound_log = work / "sound.log"
        for path in (self.swaps_path, self.sound_log):
            path.unlink(missing_ok=True)
        environment = dict(environment, VARNEL_SWAP_LOG=str(self.swaps_path), LD_PRELOAD=str(BIN / "swap_clock.so"),
                           ALSOFT_LOGLEVEL="3", ALSOFT_LOGFILE=str(self.sound_log))
        self.started = time.time()
        self.process = subprocess.Popen([*EIGHT_CORES, "./varnel"], cwd=GAME, env=environment, stderr=subprocess.PIPE)

    def swaps(self):
        """(when shown, milliseconds of work) of each picture so far."""
        if not self.swaps_path.exists():
            return []
        lines = self.swaps_path.read_text().splitlines()
        return [tuple(map(float, line.split())) for line in lines if len(line.split()) == 2]

    def shown_before(self, moment):
        """When the last picture before that moment was shown."""
        return max((shown for shown, _ in self.swaps() if shown <= moment), default=moment)

    def peak_mib(self):
        for line in pathlib.Path(f"/proc/{self.process.pid}/status").read_text().splitlines():
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
        return float("nan")

    def has_sound(self):
        text = self.sound_log.read_text(errors="replace") if self.sound_log.exists() else ""
        return "Initialized backend" in text and "Could not open" not in text

    def end(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        said = self.process.stderr.read().decode(errors="replace")
        # The sound library of a computer without a sound card tells of it in lines of its own.
        return [line for line in said.splitlines() if line and "Debug System initialized" not in line
                and "Counted objects" not in line and not line.startswith("ALSA lib")]


def await_screen(game, condition, what, action=None):
    """The moment the condition was first seen."""
    deadline = time.time() + PATIENCE
    while not condition():
        if game.process.poll() is not None:
            sys.exit(f"the game ended before {what}")
        if time.time() > deadline:
            shutil.copyfile(SCREEN.path, FAILURE_PICTURE)
            sys.exit(f"never {what}; the screen is in {FAILURE_PICTURE}")
        if action:
            action()
        time.sleep(POLL)
    return time.time()


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True)


def click(x, y):
    xdotool("mousemove", x, y, "sleep", 0.15, "click", 1, "sleep", 0.15)


def play_along(step):
    move = MOVES[step % len(MOVES)]
    if move == "flick":
        for y in (520, 440, 330, 200):
            xdotool("mousemove", 512, y, "sleep", 0.04)
    else:
        click(*move)


def start(work, environment, figures, kind):
    """Starts the game and waits for its title. Figures get the seconds from exec to the first picture and to the
    title."""
    game = Game(work, environment)
    seen = await_screen(game, SCREEN.at_title, "the title")
    swaps = game.swaps()
    figures.setdefault(f"first picture, {kind}", []).append(swaps[0][0] - game.started)
    figures.setdefault(f"title, {kind}", []).append(game.shown_before(seen) - game.started)
    return game


def kick_off(game, figures):
    """From the title into a match, up to its coin toss, as a player who waits for it."""
    await_screen(game, lambda: not SCREEN.at_title(), "left the title", lambda: click(200, 320))
    time.sleep(2.0)  # the teams' models come in
    click(880, 715)
    clicked = time.time()
    loading = await_screen(game, SCREEN.loading, "the loading screen")
    loaded = await_screen(game, lambda: not SCREEN.loading(), "the end of the loading screen")
    tossing = await_screen(game, SCREEN.at_coin_toss, "the coin toss")
    loading, loaded, tossing = (game.shown_before(moment) for moment in (loading, loaded, tossing))
    figures.setdefault("Kick Off! to the loading screen", []).append(loading - clicked)
    figures.setdefault("loading screen", []).append(loaded - loading)
    figures.setdefault("fly-in", []).append(tossing - loaded)
    figures.setdefault("Kick Off! to the coin toss", []).append(tossing - clicked)


def play(game, seconds):
    """Plays along for that long; returns the frames in play: those after the toss away from the play choice."""
    in_play = []
    step, playing, deadline = 0, False, time.time() + seconds
    looked = time.time()
    while time.time() < deadline:
        choosing = SCREEN.at_play_select()
        playing = playing or choosing
        now = time.time()
        if playing and not choosing:
            in_play.append((looked, now))
        looked = now
        play_along(step)
        step += 1
        if game.process.poll() is not None:
            sys.exit("the game ended in the match")
    frames = [work for shown, work in game.swaps() if any(begin <= shown <= end for begin, end in in_play)]
    seconds_in_play = sum(end - begin for begin, end in in_play)
    return frames, seconds_in_play


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def run(number, options, environment, cache):
    figures, said = {}, []
    work = pathlib.Path(tempfile.mkdtemp(prefix="varnel-desktop-"))
    try:
        shutil.rmtree(cache, ignore_errors=True)
        cold = start(work, dict(environment, XDG_DATA_HOME=str(work)), figures, "cold")
        said += cold.end()

        game = start(work, dict(environment, XDG_DATA_HOME=str(work)), figures, "warm")
        if options.start_only:
            said += game.end()
            return report(number, figures, said, None, 0)
        time.sleep(TITLE_SETTLES)
        figures.setdefault("peak memory at the title", []).append(game.peak_mib())
        kick_off(game, figures)
        frames, seconds = play(game, options.play)
        if not frames:
            sys.exit("no play ran; give it more time with --play")
        figures.setdefault("peak memory in the match", []).append(game.peak_mib())
        figures.setdefault("drawn frame, median", []).append(statistics.median(frames))
        figures.setdefault("drawn frame, 99th percentile", []).append(percentile(frames, 0.99))
        figures.setdefault("longest drawn frame", []).append(max(frames))
        figures.setdefault("frames a second in play", []).append(len(frames) / seconds)
        said += game.end()
        sound = game.has_sound()  # the sound library writes its log out as the game ends
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return report(number, figures, said, sound, len(frames))


def report(number, figures, said, sound, frames):
    heard = "" if sound is None else f": sound {'on' if sound else 'off'}, {frames} frames in play"
    print(f"run {number}{heard}")
    for name, values in figures.items():
        print(f"  {name:32} {format_figure(name, values[-1])}")
    for line in said:
        print(f"  the game said: {line}")
    return figures


def format_figure(name, value):
    if "memory" in name:
        return f"{value:.0f} MiB"
    if "drawn frame" in name:
        return f"{value:.1f} ms"
    if "a second" in name:
        return f"{value:.1f}"
    return f"{value:.2f} s"


def put_in_first_place(field, folder):
    """A game folder in the folder given, whose media are the game's own, linked, with that field in the first
    field's place."""
    media = GAME.parent / "MediaDemo" / "Win32"
    if not (media / field).is_dir():
        sys.exit(f"the game has no field {field}")
    (folder / "bin").mkdir()
    (folder / "bin" / "varnel").symlink_to(GAME / "varnel")
    (folder / "MediaDemo").mkdir()
    subprocess.run(["cp", "-al", str(media), str(folder / "MediaDemo" / "Win32")], check=True)
    shutil.rmtree(folder / "MediaDemo" / "Win32" / FIRST_FIELD)
    subprocess.run(["cp", "-al", str(media / field), str(folder / "MediaDemo" / "Win32" / FIRST_FIELD)], check=True)
    return folder / "bin"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--game", type=pathlib.Path, default=BIN, help="the folder that holds the game")
    parser.add_argument("--play", type=float, default=60.0, help="seconds of the match played along")
    parser.add_argument("--field", default=FIRST_FIELD,
                        help="the field's folder, played in Coast's place; Hawaii is the heaviest to draw")
    parser.add_argument("--start-only", action="store_true", help="only the start, to the title")
    parser.add_argument("--sound", choices=["machine", "null"], default="machine",
                        help="null mixes the sound as a sound card would, and plays it nowhere")
    options = parser.parse_args()

    global SCREEN, GAME
    GAME = options.game.resolve()
    display_folder = pathlib.Path(tempfile.mkdtemp(prefix="varnel-display-"))
    if options.field != FIRST_FIELD:
        GAME = put_in_first_place(options.field, display_folder)
    read_end, write_end = os.pipe()
    # No reset when a run's game leaves: an X server that resets reopens a named socket that another display of the
    # same number has replaced, loses track of the next game's connection, and that game waits for it forever.
    xvfb = subprocess.Popen([*EIGHT_CORES, "Xvfb", "-displayfd", str(write_end), "-noreset", "-screen", "0",
                             f"{WIDTH}x{HEIGHT}x24", "-fbdir", str(display_folder)], pass_fds=[write_end],
                            stderr=subprocess.DEVNULL)
    os.close(write_end)
    display = os.read(read_end, 16).decode().strip()
    cache = display_folder / "shader-cache"
    os.environ["DISPLAY"] = f":{display}"  # for xdotool too
    environment = dict(os.environ, SDL_VIDEODRIVER="x11", MESA_SHADER_CACHE_DIR=str(cache))
    if options.sound == "null":
        environment["ALSOFT_DRIVERS"] = "null"
    else:
        environment.pop("ALSOFT_DRIVERS", None)
    try:
        SCREEN = Screen(display_folder / "Xvfb_screen0")
        print(f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores, measured on eight, "
              f"on {options.field}")
        every = [run(number, options, environment, cache) for number in range(1, options.runs + 1)]
    finally:
        xvfb.terminate()
        shutil.rmtree(display_folder, ignore_errors=True)
    print(f"over {options.runs} runs, load average {os.getloadavg()[0]:.1f} at the end:")
    for name in every[0]:
        values = [figures[name][0] for figures in every]
        low, high = format_figure(name, min(values)), format_figure(name, max(values))
        print(f"  {name:32} {low if low == high else f'{low} to {high}'}")


if __name__ == "__main__":
    main()
