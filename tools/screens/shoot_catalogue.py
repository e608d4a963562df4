#!/usr/bin/env python3
"""Shoots the pictures the game's content is judged by, 1280 x 720 in a window under Xvfb:

  map_<m>_far, map_<m>_close      each of the five maps in play, zombies coming, then upon the player
  zombie_<k>_alive, _attack, _dead each of the ten kinds alone in the zombie showcase: walking up,
                                   striking (its first blow, found by a probe run), felled
  weapon_<w>_fire, _reload         each of the seventeen weapons in hand on map 1, firing and reloading
  knife, grenade                   the knife's slash and the grenade's throw
  shop, home                       the shop and the main menu

    tools/screens/shoot_catalogue.py build/vantorquill OUT_DIR [--only PATTERN,...] [--jobs N] [--list]

Writes OUT_DIR/<name>.png; --only takes shell patterns (--only 'zombie_3_*,map_*'), --list names
the shots. Each shot runs in a profile of its own with the tutorial seen, offline (no
advertisements), with a fixed 1/60 s step and seed 1, so a frame shows the same moment however
busy the machine is."""
import argparse
import fnmatch
import functools
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shoot_screens import SCREENS, profile_for, xvfb  # noqa: E402
from zombie_blows import first_blow, spits  # noqa: E402

WEAPONS = range(10000, 10017)
ZOMBIE_KINDS = range(1, 11)
MAPS = range(1, 6)
PLAY_STARTS = 240  # frames: the stage's opening is over and the player can act
# Game seconds until a map's first zombie is upon the player: the graveyard's path winds round the graves.
CLOSE_SECONDS = {1: 32, 2: 32, 3: 48, 4: 32, 5: 32}
BY_HAND = {"Option_Auto_Shot": "False"}  # no automatic fire: the gun shoots when the script says


class Shot:
    """One picture: the program's options, the profile's saved values, an input script, and the
    run's length (frames, or game seconds for what moves by game time). A shot whose moment is
    found by a probe (`moment(program, profile, env)` giving game seconds) gives `seconds` as
    its usual length, to order the runs by."""

    def __init__(self, options, prefs=None, lines=(), frames=None, seconds=None, moment=None):
        self.options, self.prefs, self.lines = options, prefs or {}, list(lines)
        self.frames, self.seconds, self.moment = frames, seconds, moment

    def length(self):
        """Frames the run takes (a fixed 1/60 s each)."""
        return self.frames if self.frames is not None else self.seconds * 60


def stage(map_index):
    """Stage m is played on map m (the stages go round the five maps)."""
    return ["--scene", f"Map_Scene_{map_index}", "--stage", str(map_index)]


def map_shots():
    """Far: a late stage on each map sends many zombies at once, and they come up the street from
    the spawn points ahead. Close: the map's own early stage, whose first zombie walks up to the
    player standing at the start. Every map has the same spawn points."""
    shots = {}
    for m in MAPS:
        crowded = ["--scene", f"Map_Scene_{m}", "--stage", str(195 + m)]
        shots[f"map_{m}_far"] = Shot(crowded, BY_HAND, seconds=12)
        shots[f"map_{m}_close"] = Shot(stage(m), BY_HAND, seconds=CLOSE_SECONDS[m])
    return shots


STRIKE_LEAD = 0.15  # seconds before a melee blow: the hand on its way to the player, not past it


def attack_moment(kind, program, profile, env):
    """The kind striking: a melee kind a moment before its first blow lands, a spitter as its spit
    leaves the mouth."""
    return first_blow(kind, program, profile, env) - (0 if spits(kind) else STRIKE_LEAD)


def zombie_shots():
    shots = {}
    for k in ZOMBIE_KINDS:
        showcase = ["--scene", "Demo_Zombies", "--set", f"zombie_demo.kind={k}"]
        shots[f"zombie_{k}_alive"] = Shot(showcase, seconds=1.5)
        shots[f"zombie_{k}_attack"] = Shot(showcase, seconds=8, moment=functools.partial(attack_moment, k))
        shots[f"zombie_{k}_dead"] = Shot(showcase + ["--set", "zombie_demo.kill_time=2"], seconds=3.5)
    return shots


def weapon_shots():
    """The first click in play takes the mouse; the next shoots. Reloading follows a burst, so the
    magazine is not full."""
    shots = {}
    start = PLAY_STARTS
    take_mouse = [f"{start - 30} mouse left down", f"{start - 28} mouse left up"]
    for w in WEAPONS:
        armed = {**BY_HAND, "Now_Weapon_Index": w}
        fire = take_mouse + [f"{start} mouse left down"]
        shots[f"weapon_{w}_fire"] = Shot(stage(1), armed, fire, frames=start + 4)  # the first shot's flash
        burst = fire + [f"{start + 12} mouse left up", f"{start + 16} press R"]
        shots[f"weapon_{w}_reload"] = Shot(stage(1), armed, burst, frames=start + 40)
    shots["knife"] = Shot(stage(1), BY_HAND, take_mouse + [f"{start} press F"], frames=start + 8)
    shots["grenade"] = Shot(stage(1), {**BY_HAND, "User_Grenade": 5}, take_mouse + [f"{start} press G"], frames=start + 14)
    return shots


def menu_shots():
    shots = {}
    for name in ("home", "shop"):
        options, lines, frames, _ = SCREENS[name]
        shots[name] = Shot(options, {}, lines, frames=frames)
    return shots


CATALOGUE = {**map_shots(), **zombie_shots(), **weapon_shots(), **menu_shots()}


def shoot(program, out, name):
    shot = CATALOGUE[name]
    work = tempfile.mkdtemp(prefix=f"vq-catalogue-{name}-")
    try:
        folder = os.path.join(work, "profile")
        env = profile_for(program, "en", folder)
        if shot.prefs:
            db = sqlite3.connect(os.path.join(folder, "prefs.db"))
            db.executemany("INSERT OR REPLACE INTO prefs(key, value) VALUES (?, ?)", shot.prefs.items())
            db.commit()
            db.close()
        # A fixed step and seed: the same frame shows the same moment however busy the machine is.
        command = [program, "--fixed-step", "--seed", "1", "--profile", folder, "--set", "net.offline=true", "--set", "render.scale=1",
                   "--screenshot", os.path.join(out, name + ".png"), *shot.options]
        if shot.moment:
            command += ["--frames", str(round(shot.moment(program, folder, env) * 60))]
        else:
            command += ["--frames", str(shot.frames)] if shot.frames is not None else ["--seconds", str(shot.seconds)]
        if shot.lines:
            script = os.path.join(work, "input.txt")
            with open(script, "w") as f:
                f.write("\n".join(shot.lines) + "\n")
            command += ["--input", script]
        # Mesa draws on two threads per run: the runs themselves go side by side.
        env["LP_NUM_THREADS"] = "2"
        began = time.monotonic()
        run = subprocess.run([*xvfb(list(CATALOGUE).index(name)), *command], env=env,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0:
            return f"{name}: failed ({run.returncode})\n{run.stdout[-2000:]}"
        return f"{name}.png ({time.monotonic() - began:.0f} s)"
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("out")
    parser.add_argument("--only", default="*", help="comma-separated shell patterns of shot names")
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("--list", action="store_true", help="print the shot names and stop")
    args = parser.parse_args()
    patterns = [p for p in args.only.split(",") if p]
    names = [n for n in CATALOGUE if any(fnmatch.fnmatch(n, p) for p in patterns)]
    if args.list:
        print("\n".join(names))
        return
    if not names:
        sys.exit(f"no shot matches {args.only}")
    program, out = os.path.abspath(args.program), os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    # The longest runs first, so the last ones do not run alone.
    names.sort(key=lambda name: -CATALOGUE[name].length())
    with ThreadPoolExecutor(args.jobs) as pool:
        for line in pool.map(lambda name: shoot(program, out, name), names):
            print(line, flush=True)


if __name__ == "__main__":
    main()
