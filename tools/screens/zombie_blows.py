"""When a zombie kind's first blow lands in the zombie showcase (`--scene Demo_Zombies`, the kind
alone, seed 1): the kind's template gives the attack clip, the sound its first event plays and
the blow's time into the clip (`Atk_Damage_Event_Time`); a headless probe run of the showcase
renders that sound's class alone by game time (`sound.capture`, `sound.solo`), and the clip starts
where that sound first breaks the silence (nothing else of its class sounds before the kind's
first attack: the showcase fells no one in these runs). Read from the templates and the run, so it follows
clips, templates and walking speeds as they change."""
import json
import os
import shutil
import subprocess
import tempfile
import wave

import numpy as np

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PROBE_SECONDS = 30
QUIET = 0.25  # seconds of silence before a sound's start: the roar's own dips are shorter


def _components(template):
    with open(os.path.join(ROOT, "assets", template + ".json")) as f:
        return json.load(f)["components"]


def attack_timing(kind):
    """(the first sound's class, its time into the attack clip, the blow's time into the clip)."""
    components = _components(f"5_Zombie/{kind}")
    states = [s for c in components if "controller" in c for s in c["controller"]["states"]]
    clip = next(s["clip"].split("#")[-1] for s in states if s["name"].startswith("attack"))
    blow = next(c["Atk_Damage_Event_Time"] for c in components if "Atk_Damage_Event_Time" in c)
    events = [e for c in components for e in c.get("Ani_Play_Event", [])
              if e.get("Animation_Name") == clip and e.get("Event_Eff_Kind") == 1]
    first = min(events, key=lambda e: e.get("Event_Time", 0))
    classes = next(c["Audio_Class"] for c in _components("90_Common_Prefab/SoundManager") if "Audio_Class" in c)
    return classes[first["Sound_Index"]], first.get("Event_Time", 0), blow


def spits(kind):
    """Whether the kind attacks from range (its blow is the spit leaving the mouth)."""
    return any(c.get("Zombie_Atk_Type") == 1 for c in _components(f"5_Zombie/{kind}"))


def sound_starts(path):
    """Game seconds at which the captured sound rises out of a silence of QUIET seconds or more."""
    with wave.open(path) as w:
        rate, channels = w.getframerate(), w.getnchannels()
        samples = np.frombuffer(w.readframes(w.getnframes()), dtype=np.int16).reshape(-1, channels)
    level = np.abs(samples.astype(np.float64)).max(axis=1)
    loud = np.flatnonzero(level > max(level.max() * 0.02, 1))
    if loud.size == 0:
        return []
    starts = [loud[0]] + [b for a, b in zip(loud, loud[1:]) if b - a > QUIET * rate]
    return [s / rate for s in starts]


def first_blow(kind, program, profile, env):
    """Game seconds from the showcase's start to the kind's first blow, probed in a copy of the
    shot's profile (so the shot starts from the same saves)."""
    sound_class, sound_at, blow_at = attack_timing(kind)
    with tempfile.TemporaryDirectory(prefix="vq-blow-") as work:
        capture = os.path.join(work, "probe.wav")
        copy = shutil.copytree(profile, os.path.join(work, "profile"))
        subprocess.run([program, "--headless", "--seed", "1", "--profile", copy, "--set", "net.offline=true",
                        "--scene", "Demo_Zombies", "--set", f"zombie_demo.kind={kind}", "--seconds", str(PROBE_SECONDS),
                        "--set", f"sound.capture={capture}", "--set", f"sound.solo={sound_class}"],
                       env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        starts = sound_starts(capture)
    if not starts:
        raise RuntimeError(f"zombie {kind} never attacked in {PROBE_SECONDS} s of the showcase")
    return starts[0] - sound_at + blow_at
