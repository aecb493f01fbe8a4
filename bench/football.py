#!/usr/bin/env python3
"""Plays many computer matches, over all fields and characters, and checks that what comes out is football.

Every second match is between two copies of one team. The exit code is 1 when a figure is out of bounds.
"""
import argparse
import collections
import concurrent.futures
import json
import os
import pathlib
import re
import statistics
import subprocess
import sys

BUILD = pathlib.Path(__file__).resolve().parent.parent / "build"
LONGEST_PLAY = 45  # seconds
PLAIN_FIELD = "GenericField"  # it has no obstacles to earn ARF points on

Match = collections.namedtuple("Match", "arguments field equal plays summary trouble")


def find_folders(media):
    """The fields, quarterbacks and dogs of the built media."""
    fields, quarterbacks, dogs = [], [], []
    for config in sorted(media.glob("*/Config.xml")):
        size = re.search(r"<Size>(\w+)", config.read_text())
        if (config.parent / "Scripts").is_dir():
            fields.append(config.parent.name)
        elif size and size[1].startswith("QB"):
            quarterbacks.append(config.parent.name)
        elif size and size[1] != "NPC":
            dogs.append(config.parent.name)
    return fields, quarterbacks, dogs


def play_match(driver, seed, folders, options):
    fields, quarterbacks, dogs = folders

    def team(n):
        return ",".join([quarterbacks[n % len(quarterbacks)], dogs[n % len(dogs)], dogs[(n * 7 + n // 20 + 3) % len(dogs)]])

    field, equal = options.field or fields[seed % len(fields)], seed % 2 == 0
    arguments = ["match", "--seed", str(seed), "--field", field, "--home", team(seed // 2),
                 "--away", team(seed // 2 if equal else seed * 3 + 1), "--quarter", str(options.quarter)]
    run = subprocess.run([driver, *arguments], capture_output=True, text=True)
    lines = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    summary = lines.pop() if lines and "finished" in lines[-1] else {}
    trouble = f"exit code {run.returncode}: {run.stderr.strip()[-options.detail:]}" if run.returncode else None
    return Match(" ".join(arguments), field, equal, lines, summary, trouble)


def follows(play, first, second):
    return (first, second) in zip(play["states"], play["states"][1:])


def is_kick(play):
    return play["type"] in ("Kickoff", "Special") and "Fake" not in play["call"]


def gain(play):
    """Yards for the offense; None when it kicked or the defense took the ball."""
    if "DefenderPossession" in play["states"] or is_kick(play):
        return None
    if "TD" in play["states"]:
        return 110 - play["line"] if play["direction"] == 0 else play["line"] - 10
    if "Incomplete" in play["states"] or "Fumble" in play["states"]:
        return 0
    return (play["spot"] - play["line"]) * (1 if play["direction"] == 0 else -1)


def average_gain(plays):
    gains = [yards for yards in map(gain, plays) if yards is not None]
    return statistics.mean(gains) if gains else 0


def percent(items, test):
    return 100 * sum(map(test, items)) / max(len(items), 1)


def thrown(plays):
    return [play for play in plays if "BallPassed" in play["states"] and not is_kick(play)]


def is_caught(play):
    return follows(play, "BallPassed", "ReceiverPossession")


def is_intercepted(play):
    return follows(play, "BallPassed", "DefenderPossession")


def is_sack(play):
    return play["type"] in ("Run", "Pass") and (
        follows(play, "QBPossession", "Tackle") or follows(play, "PossessionToPassed", "Tackle"))


EVENTS = {
    "tackles": lambda play: "Tackle" in play["states"],
    "out of bounds": lambda play: "OutOfBounds" in play["states"],
    "sacks": is_sack,
    "fumbles": lambda play: "Fumble" in play["states"],
    "punts": lambda play: "Punt" in play["call"] and "Fake" not in play["call"] and "BallPassed" in play["states"],
    "kick returns": lambda play: play["situation"] == "kickoff" and "DefenderPossession" in play["states"],
    "kicks made": lambda play: "FGSuccess" in play["states"],
    "kicks missed": lambda play: "FGFail" in play["states"],
    "tries run or passed": lambda play: play["situation"] == "try" and play["type"] in ("Run", "Pass"),
    "tries kicked": lambda play: play["situation"] == "try" and is_kick(play),
    "overtime plays": lambda play: play["quarter"] > 4,
}


def measure(matches):
    """Rows of name, value, least and most."""
    plays = [play for match in matches for play in match.plays]
    downs = [play for play in plays if play["situation"] == "down"]
    runs, passes = ([play for play in downs if play["type"] == kind] for kind in ("Run", "Pass"))
    decided = [match.summary["score"] for match in matches
               if match.equal and match.summary and len(set(match.summary["score"])) == 2]

    yield "matches with a report, leak or stall", sum(bool(match.trouble) for match in matches), 0, 0
    yield "longest play, seconds", max((play["seconds"] for play in plays), default=0), 0, LONGEST_PLAY
    yield "passes caught, %", percent(thrown(passes), is_caught), 45, 75
    yield "passes intercepted, %", percent(thrown(passes), is_intercepted), 2, 12
    yield "yards a run", average_gain(runs), 3, 15
    yield "yards a pass play", average_gain(passes), 3, 15
    yield "matches with a touchdown, %", percent(matches, lambda m: any("TD" in p["states"] for p in m.plays)), 90, 100
    yield "home wins between equal teams, %", percent(decided, lambda score: score[0] > score[1]), 35, 65
    for name, test in EVENTS.items():
        yield name, sum(map(test, plays)), 1, None
    for field in sorted({match.field for match in matches} - {PLAIN_FIELD}):
        yield f"ARF points on {field}", sum(p["arf"] for m in matches if m.field == field for p in m.plays), 1, None


def print_breakdown(title, groups):
    print(f"\n{title:24} plays  yards  caught  picked  sacked  scored  seconds")
    for name, plays in sorted(groups.items()):
        print(f"{name:24} {len(plays):5} {average_gain(plays):6.1f} {percent(thrown(plays), is_caught):6.0f}%"
              f" {percent(thrown(plays), is_intercepted):6.0f}% {percent(plays, is_sack):6.0f}%"
              f" {percent(plays, lambda play: 'TD' in play['states']):6.0f}%"
              f" {statistics.mean(play['seconds'] for play in plays):8.1f}")


def print_breakdowns(matches):
    by_call, by_field = collections.defaultdict(list), collections.defaultdict(list)
    for match in matches:
        for play in match.plays:
            by_call[f"{play['type'][0]} {play['call']}"].append(play)
            if play["situation"] == "down" and play["type"] != "Special":
                by_field[match.field].append(play)
    print_breakdown("call", by_call)
    print_breakdown("field", by_field)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--matches", type=int, default=200)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--quarter", type=float, default=2, help="minutes")
    parser.add_argument("--field", help="play every match on this one")
    parser.add_argument("--preset", default="release")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--detail", type=int, default=300, help="characters to show of a failed match's messages")
    parser.add_argument("--breakdown", action="store_true", help="also the figures of each play and field")
    parser.add_argument("--save", type=pathlib.Path, help="write every play to this file, one JSON object a line")
    options = parser.parse_args()

    driver = BUILD / options.preset / "bin/varnel-drive"
    folders = find_folders(BUILD / options.preset / "MediaDemo/Win32")
    seeds = range(options.first_seed, options.first_seed + options.matches)
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        matches = list(pool.map(lambda seed: play_match(driver, seed, folders, options), seeds))

    for match in matches:
        if match.trouble:
            print(f"varnel-drive {match.arguments}\n{match.trouble}\n")
    if options.save:
        options.save.write_text("".join(
            json.dumps({"match": match.arguments, **play}) + "\n" for match in matches for play in match.plays))

    print(f"{len(matches)} matches, {sum(len(match.plays) for match in matches)} plays")
    misses = 0
    for name, value, least, most in measure(matches):
        fits = value >= least and (most is None or value <= most)
        misses += not fits
        bounds = f"{least} or more" if most is None else f"{least} to {most}"
        print(f"{name:38} {round(value, 1):8g}   {bounds}{'' if fits else '   OUT OF BOUNDS'}")
    if options.breakdown:
        print_breakdowns(matches)
    return 1 if misses else 0


if __name__ == "__main__":
    sys.exit(main())
