#!/usr/bin/env python3
"""Tries to break the game. The exit code is 1 when it did.

matches   seeded matches of the computer, the bot and the monkey must end without crash, report, stall or leak
damage    with one media file deleted, truncated or scrambled, the game may complain but must not crash or hang;
          a damaged file that the game read without a word is listed as unnoticed

Memory over many matches in one process is `game_bench memory`; the loaders' fuzzers are scripts/fuzz.sh.
"""
import argparse
import collections
import concurrent.futures
import os
import pathlib
import random
import shutil
import subprocess
import sys
import tempfile

from football import BUILD, find_folders

PLAYERS = ["none", "bot", "monkey"]
MENU_FOLDERS = {"UI", "Splash"}
LONGEST_RUN = 600  # seconds
UNREAD = 0  # the access time given to a damaged file, so that a run that reads it shows


def drive(options, arguments):
    """The exit code, or None for a hang, and what was reported."""
    try:
        run = subprocess.run([BUILD / options.preset / "bin" / "varnel-drive", *arguments], stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE, text=True, errors="replace", timeout=LONGEST_RUN)
    except subprocess.TimeoutExpired:
        return None, ""
    return run.returncode, run.stderr.partition("\n")[2]


def try_match(options, seed):
    arguments = ["match", "--seed", str(seed), "--player", PLAYERS[seed % len(PLAYERS)], "--quarter", options.quarter]
    code, reports = drive(options, arguments)
    if code == 0:
        return "clean", None
    return "broken", f"{' '.join(arguments)}: exit code {code}\n{reports[:400]}"


def damage(data, way, chance):
    if way == "truncated":
        return data[:chance.randrange(len(data))]
    scrambled = bytearray(data)
    for _ in range(chance.choice([1, 8, 200])):
        scrambled[chance.randrange(len(data))] = chance.choice([chance.randrange(256), chance.choice(b"0123456789-")])
    return scrambled


def run_that_reads(name, folders):
    """The driver's arguments for a run that is likely to ask for that file."""
    fields, quarterbacks, dogs = ([folder for folder in kind if folder in str(name)] or kind for kind in folders)
    if name.parts[0] in MENU_FOLDERS or name.stem.lower() in ("ui", "shell"):
        return ["menus", "--frames", "4000"]
    team = f"{quarterbacks[0]},{dogs[0]},{dogs[-1]}"
    return ["match", "--player", "bot", "--quarter", "0.25", "--field", fields[0], "--home", team, "--away", team]


def try_damage(options, seed):
    chance = random.Random(seed)
    # Every kind of file gets its turn, however few there are of it.
    name = chance.choice(options.files[sorted(options.files)[seed % len(options.files)]])
    way = chance.choice(["deleted", "truncated", "scrambled"])
    with tempfile.TemporaryDirectory() as work:
        media = pathlib.Path(work) / "media"
        subprocess.run(["cp", "--archive", "--symbolic-link", options.media, media], check=True)
        (media / name).unlink()
        if way != "deleted":
            (media / name).write_bytes(damage((options.media / name).read_bytes(), way, chance))
            os.utime(media / name, ns=(UNREAD, (media / name).stat().st_mtime_ns))
        arguments = [*run_that_reads(name, options.folders), "--seed", str(seed)]
        code, reports = drive(options, [*arguments, "--media", media])
        if code == 0:
            if way == "deleted":
                return "missed quietly", None
            if (media / name).stat().st_atime_ns == UNREAD:
                return "unread", None
            return "unnoticed", f"{name} {way}: unnoticed by {' '.join(arguments)}"
        if code == 1 and reports and "Sanitizer" not in reports:
            return "reported", None
        kept = BUILD / f"damaged-{seed}"
        shutil.rmtree(kept, ignore_errors=True)
        shutil.move(media, kept)
    return "broken", f"{name} {way}: {' '.join(arguments)} --media {kept}: exit code {code}"


def list_files_by_kind(media):
    kinds = collections.defaultdict(list)
    for path in sorted(media.rglob("*.*")):
        name = path.relative_to(media)
        kinds[name.suffix.lower(), len(name.parts) == 1 or name.parts[0].startswith("Core")].append(name)
    return kinds


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("trial", choices=["matches", "damage"])
    parser.add_argument("--count", type=int, help="1000 matches or 300 files unless given")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--quarter", default="1", help="minutes")
    parser.add_argument("--preset", default="release")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--kinds", help="damage only files with these extensions, such as .nif,.kf,.bnk")
    options = parser.parse_args()
    options.media = BUILD / options.preset / "MediaDemo" / "Win32"
    options.files, options.folders = list_files_by_kind(options.media), find_folders(options.media)
    if options.kinds:
        kinds = options.kinds.lower().split(",")
        options.files = {kind: names for kind, names in options.files.items() if kind[0] in kinds}

    trial, count = (try_match, 1000) if options.trial == "matches" else (try_damage, 300)
    seeds = range(options.first_seed, options.first_seed + (options.count or count))
    outcomes = collections.Counter()
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for outcome, trouble in pool.map(lambda seed: trial(options, seed), seeds):
            outcomes[outcome] += 1
            if trouble:
                print(trouble, flush=True)
    print(", ".join(f"{number} {outcome}" for outcome, number in sorted(outcomes.items())))
    return 1 if outcomes["broken"] else 0


if __name__ == "__main__":
    sys.exit(main())
