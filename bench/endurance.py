#!/usr/bin/env python3
"""Tries to break the game. The exit code is 1 when it did.

matches   seeded matches of the computer, the bot and the monkey must end without crash, report, stall or leak
damage    with one media file deleted, truncated or scrambled, the game may complain but must not crash or hang.
          By kind: named (a report names the file), reported (reports, none naming it), silent (nothing
          reported though the file was read), unread, unnoticed (a deleted file that nothing missed), broken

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
        return "clean", None, None
    return "broken", f"{' '.join(arguments)}: exit code {code}\n{reports[:400]}", None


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
    """The outcome, what went wrong, and the file's kind and the way it was damaged."""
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
        arguments = [*run_that_reads(name, options.folders), "--seed", str(seed)]
        code, reports = drive(options, [*arguments, "--media", media])
        kind = (name.suffix.lower(), way)
        if code == 0:
            outcome = read_or_not(media / name, way)
            return outcome, f"taken in silence: {name} {way} (seed {seed})" if outcome == "silent" else None, kind
        if code == 1 and reports and "Sanitizer" not in reports:
            named = any(str(name) in line for line in reports.splitlines() if " - " in line)
            return "named" if named else "reported", None, kind
        kept = BUILD / f"damaged-{seed}"
        shutil.rmtree(kept, ignore_errors=True)
        shutil.move(media, kept)
    return "broken", f"{name} {way}: {' '.join(arguments)} --media {kept}: exit code {code}", kind


def read_or_not(path, way):
    """Whether a run that noticed nothing read the damaged file: its access time passes the time it was written."""
    if way == "deleted":
        return "unnoticed"
    status = path.stat()
    return "silent" if status.st_atime_ns > status.st_mtime_ns else "unread"


def print_kinds(kinds):
    outcomes = sorted({outcome for counter in kinds.values() for outcome in counter})
    print(f"{'kind':24}" + "".join(f"{outcome:>11}" for outcome in outcomes))
    for kind in sorted(kinds):
        print(f"{' '.join(kind):24}" + "".join(f"{kinds[kind][outcome] or '':>11}" for outcome in outcomes))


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
    options = parser.parse_args()
    options.media = BUILD / options.preset / "MediaDemo" / "Win32"
    options.files, options.folders = list_files_by_kind(options.media), find_folders(options.media)

    trial, count = (try_match, 1000) if options.trial == "matches" else (try_damage, 300)
    seeds = range(options.first_seed, options.first_seed + (options.count or count))
    outcomes = collections.Counter()
    kinds = collections.defaultdict(collections.Counter)
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for outcome, trouble, kind in pool.map(lambda seed: trial(options, seed), seeds):
            outcomes[outcome] += 1
            if kind:
                kinds[kind][outcome] += 1
            if trouble:
                print(trouble, flush=True)
    if kinds:
        print_kinds(kinds)
    print(", ".join(f"{number} {outcome}" for outcome, number in sorted(outcomes.items())))
    return 1 if outcomes["broken"] else 0


if __name__ == "__main__":
    sys.exit(main())
