#!/usr/bin/env python3
"""Takes 1280 x 720 screenshots of the menus and a stage in a window under Xvfb, one profile
per language: home, shop, lucky draw, free gold, stage select, a stage, the stage's pause dialog,
and stage 1's result (played by a scripted turn-and-fire at a fixed 1/60 s a frame, so a slow
frame does not change the play).

    tools/screens/shoot_screens.py build/vantorquill OUT_DIR [en de kr th ...]

Writes OUT_DIR/<language>_<screen>.png. Each profile starts from the system language given to
the game (LANGUAGE), with the tutorial seen and coins and gold to spend."""
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

LOCALES = {"en": "en_US", "kr": "ko_KR", "jp": "ja_JP", "zhhans": "zh_CN", "zhhant": "zh_TW", "pt": "pt_BR",
           "es": "es_ES", "id": "id_ID", "fr": "fr_FR", "de": "de_DE", "it": "it_IT", "ru": "ru_RU", "th": "th_TH",
           "tr": "tr_TR", "vi": "vi_VN"}
HEIGHT = 720


def click(frame, x, y):
    """A left click at (x, y) from the top left, as script lines (the script counts y from below)."""
    return [f"{frame} move {x} {HEIGHT - y}", f"{frame + 2} mouse left down", f"{frame + 4} mouse left up"]


# screen: (extra options, input lines, frames or None, seconds or None)
MENU = []
SCREENS = {
    "home": (MENU, [], 300, None),
    "shop": (MENU, click(300, 640, 508), 420, None),
    "lucky_draw": (MENU, click(300, 975, 508), 420, None),
    "free_gold": (MENU, click(300, 305, 508), 420, None),
    "stage_select": (MENU, click(300, 640, 378), 420, None),
    "stage": (["--scene", "Map_Scene_1", "--stage", "1"], [], 300, None),
    "pause": (["--scene", "Map_Scene_1", "--stage", "1"], [f"300 press Escape"], 420, None),
    "result": (["--scene", "Map_Scene_1", "--stage", "1"], None, 3600, None),
}


def turning_to_fight(frames):
    """Stage 1 played from where the player stands: the view turns slowly, automatic fire shoots
    each zombie that crosses the crosshair, and a health kit is taken now and then."""
    lines = ["100 mouse left down", "102 mouse left up"]
    for frame in range(110, frames):
        if frame % 2 == 0:
            lines.append(f"{frame} move 640 360 4 0")
        if frame % 150 == 1 and frame > 300:
            lines.append(f"{frame} press H")
    return lines


def profile_for(program, language, folder):
    """A profile first started in `language`, then given the tutorial as seen and money to spend."""
    env = dict(os.environ, LANGUAGE=LOCALES[language], LANG=LOCALES[language] + ".UTF-8")
    subprocess.run([program, "--headless", "--profile", folder, "--frames", "30"], env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    db = sqlite3.connect(os.path.join(folder, "prefs.db"))
    for key, value in [("Tutorial_Check_1", "True"), ("Agreement_Complete_Check", "True"), ("GDPR_Complete_Check", "True"),
                       ("User_Coin", 48000), ("User_Gold", 320), ("User_HP_Plus", 30)]:
        db.execute("INSERT OR REPLACE INTO prefs(key, value) VALUES (?, ?)", (key, value))
    db.commit()
    db.close()
    return env


def xvfb(index):
    """A display server of its own for the index-th shot: runs started side by side by `xvfb-run -a`
    could land on one display, where the window that loses the focus pauses and shoots black."""
    return ["xvfb-run", "-a", "-n", str(400 + 4 * index), "-s", f"-screen 0 1280x{HEIGHT}x24"]


def shoot(program, out, language, screen, index=0):
    options, lines, frames, seconds = SCREENS[screen]
    if lines is None:
        lines = turning_to_fight(frames)
    work = tempfile.mkdtemp(prefix=f"vq-shot-{language}-{screen}-")
    try:
        folder = os.path.join(work, "profile")
        env = profile_for(program, language, folder)
        command = [program, "--fixed-step", "--profile", folder, "--screenshot", os.path.join(out, f"{language}_{screen}.png"), *options]
        command += ["--frames", str(frames)] if frames is not None else ["--seconds", str(seconds)]
        if lines:
            script = os.path.join(work, "input.txt")
            with open(script, "w") as f:
                f.write("\n".join(lines) + "\n")
            command += ["--input", script]
        subprocess.run([*xvfb(index), *command], env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return f"{language}_{screen}.png"
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    program, out = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    languages = sys.argv[3:] or ["en", "de", "kr", "th"]
    screens = [s for s in os.environ.get("SCREENS", ",".join(SCREENS)).split(",") if s]
    os.makedirs(out, exist_ok=True)
    with ThreadPoolExecutor(int(os.environ.get("JOBS", "4"))) as pool:
        jobs = [(l, s) for l in languages for s in screens]
        for name in pool.map(lambda job: shoot(program, out, *job[1], job[0]), enumerate(jobs)):
            print("wrote", os.path.join(out, name))


if __name__ == "__main__":
    main()
