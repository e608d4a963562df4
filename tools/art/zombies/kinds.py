"""The ten zombie kinds as the modeller sees them: the body proportions come from the zombie
templates' generator (so a model fits its kind's hit box, reach and scale), and this table adds
the look: bulk, posture, clothes, palette, details and the clips its animator states play."""
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "zombie_templates"))
import make_zombies  # noqa: E402  (the templates' proportions and clip choices)

# Colours are linear albedo. Skins: desaturated greens, greys, bruised purples.
SICK_GREEN = (0.30, 0.36, 0.27)
GREY_GREEN = (0.36, 0.39, 0.34)
PALE_GREY = (0.44, 0.44, 0.40)
ASH = (0.34, 0.34, 0.33)
OLIVE = (0.29, 0.32, 0.22)
BRUISE = (0.25, 0.21, 0.27)

# Which clips a kind's animator plays: its own idle, move and attack, the default idle it starts
# in, the three flinches and the five falls.
COMMON_CLIPS = ["damage1", "damage2", "damage3", "die1", "die2", "die3", "die4", "die5"]

LOOKS = {
    1: dict(label="walker", skin=SICK_GREEN, cloth=(0.20, 0.25, 0.32), trousers=(0.16, 0.16, 0.17),
            accent=(0.30, 0.34, 0.42), shirt="tee", bulk=1.0, belly=1.0, hunch=0.0, limp=None, seed=101),
    2: dict(label="shambler", skin=GREY_GREEN, cloth=(0.30, 0.22, 0.15), trousers=(0.18, 0.17, 0.15),
            accent=(0.36, 0.22, 0.12), shirt="coat", bulk=1.1, belly=1.15, hunch=0.12, limp="R", seed=202),
    3: dict(label="runner", skin=PALE_GREY, cloth=(0.32, 0.16, 0.14), trousers=(0.17, 0.18, 0.20),
            accent=(0.40, 0.17, 0.13), shirt="vest", bulk=0.82, belly=0.85, hunch=0.05, limp=None, seed=303),
    4: dict(label="crawler", skin=ASH, cloth=(0.24, 0.25, 0.18), trousers=(0.20, 0.20, 0.16),
            accent=(0.62, 0.58, 0.48), shirt="rags", bulk=0.9, belly=0.8, hunch=0.55, limp=None, seed=404,
            ribs=True),
    5: dict(label="brute", skin=OLIVE, cloth=(0.34, 0.32, 0.27), trousers=(0.12, 0.15, 0.22),
            accent=(0.42, 0.28, 0.12), shirt="overalls", bulk=1.45, belly=1.2, hunch=0.2, limp=None, seed=505),
    6: dict(label="spitter", skin=SICK_GREEN, cloth=(0.30, 0.28, 0.15), trousers=(0.18, 0.17, 0.13),
            accent=(0.45, 0.85, 0.15), shirt="rags", bulk=1.1, belly=1.9, hunch=0.1, limp=None, seed=606,
            sac=(0.45, 0.95, 0.18), sac_size=1.0),
    7: dict(label="fast runner", skin=GREY_GREEN, cloth=(0.14, 0.15, 0.17), trousers=(0.13, 0.13, 0.15),
            accent=(0.36, 0.34, 0.18), shirt="hoodie", bulk=0.8, belly=0.8, hunch=0.15, limp=None, seed=707),
    8: dict(label="acid spitter", skin=ASH, cloth=(0.14, 0.26, 0.25), trousers=(0.15, 0.17, 0.17),
            accent=(0.25, 0.90, 0.65), shirt="labcoat", bulk=1.15, belly=2.1, hunch=0.12, limp=None, seed=808,
            sac=(0.25, 0.95, 0.70), sac_size=1.35),
    9: dict(label="heavy brute", skin=BRUISE, cloth=(0.30, 0.15, 0.13), trousers=(0.16, 0.15, 0.15),
            accent=(0.38, 0.12, 0.10), shirt="apron", bulk=1.6, belly=1.45, hunch=0.22, limp=None, seed=909,
            ribs=False),
    10: dict(label="boss", skin=(0.27, 0.29, 0.25), cloth=(0.11, 0.10, 0.13), trousers=(0.11, 0.10, 0.13),
             accent=(0.34, 0.20, 0.38), shirt="rags", bulk=1.55, belly=1.2, hunch=0.18, limp=None, seed=1010,
             ribs=True, spikes=True),
}


def kind(n):
    """Everything the scripts know about kind n: template proportions, look and clip list."""
    k = dict(make_zombies.BASE)
    k.update(make_zombies.KINDS[n])
    k.update(LOOKS[n])
    k["eye_glow"] = tuple(k["eyes"])
    k["number"] = n
    own = [f"idle{k['idle']}", f"move{k['move']}", f"attack{k['atk']}"]
    k["clips"] = sorted(set(["idle1"] + own + COMMON_CLIPS))
    k["texture_size"] = 1024 if n == 10 else 512
    # How far the standing head's middle rises over the player's eye, in metres.
    head = k["leg"] + 0.14 + k["torso"] + 0.07 + k["head"] * 0.95
    k["head_over_eye"] = head * k["scale"] - PLAYER_EYE
    return k


ALL = sorted(LOOKS)


def player_eye():
    """The player's eye height in metres, from the player's template: its body stands on its
    controller (the node at half the controller's height) and the camera sits above that node."""
    with open(os.path.join(ROOT, "assets", "3_Player_Prefab", "Player.json")) as f:
        player = json.load(f)
    body = next(c for c in player["components"] if c["type"] == "CharacterController")
    camera = next(c for c in player["children"] if c["name"] == "Main_Camera")
    return body["height"] / 2 - body["center"][1] + camera["position"][1]


# The attacks bring the head and the striking hands into the view of a player whose eye is here.
PLAYER_EYE = player_eye()

# Clip lengths in seconds, from the templates' generator.
CLIP_LENGTHS = make_zombies.CLIP_LENGTHS
# The clip second at which each attack lands (or spits): the templates' event tables and their
# Atk_Damage_Event_Time are timed from the same numbers.
STRIKE_TIMES = dict(zip(["attack1", "attack2", "attack3", "attack4"], make_zombies.STRIKE_TIMES))
