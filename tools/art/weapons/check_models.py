"""Reads every weapon model back (plain Python, no Blender) and checks what the weapon templates
rely on: the node tree, every clip at its length with a channel on every moving node, the
triangle budget, the textures' sizes. Prints one line a model; exits non-zero on a fault.
    python3 tools/art/weapons/check_models.py [MODEL_DIR]"""
import json
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import catalogue  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
NODES = ["Viewmodel", "View", "Gun", "Action", "Mag", "Muzzle", "Sight", "Port", "Hand_R", "Forearm_R", "Arm_R", "Hand_L",
         "Forearm_L", "Arm_L", "Knife", "Grenade", "Round"]
WEAPON_TRIANGLES = (1200, 5000)


def read_glb(path):
    data = open(path, "rb").read()
    if data[:4] != b"glTF":
        raise ValueError("not a binary glTF")
    length = struct.unpack("<I", data[12:16])[0]
    doc = json.loads(data[20:20 + length])
    return doc, data


def _accessor_max(doc, index):
    return doc["accessors"][index].get("max", [0])[0]


def _triangles(doc, mesh):
    return sum(doc["accessors"][p["indices"]]["count"] // 3 for p in doc["meshes"][mesh]["primitives"])


def _png_size(data, doc, image):
    view = doc["bufferViews"][doc["images"][image]["bufferView"]]
    start = 20 + struct.unpack("<I", data[12:16])[0] + 8 + view.get("byteOffset", 0)
    return struct.unpack(">II", data[start + 16:start + 24])


def check(index, folder):
    faults = []
    doc, data = read_glb(os.path.join(folder, f"{index}.glb"))
    names = [n.get("name", "") for n in doc["nodes"]]
    for n in NODES + (["Rocket"] if catalogue.WEAPONS[index][1] == "rpg" else []):
        if n not in names:
            faults.append(f"no node {n}")
    clips = {a["name"]: a for a in doc.get("animations", [])}
    for name, (seconds, _) in catalogue.clips(index).items():
        clip = clips.get(name)
        if not clip:
            faults.append(f"no clip {name}")
            continue
        length = max(_accessor_max(doc, s["input"]) for s in clip["samplers"])
        if abs(length - seconds) > 0.002:
            faults.append(f"clip {name} lasts {length:.3f} s, not {seconds}")
        moved = {names[c["target"]["node"]] for c in clip["channels"]}
        missing = {"View", "Gun", "Hand_L", "Hand_R", "Mag", "Knife"} - moved
        if missing:
            faults.append(f"clip {name} leaves {sorted(missing)} alone")
    gun_tris = sum(_triangles(doc, doc["nodes"][names.index(n)]["mesh"]) for n in ("Gun", "Action", "Mag")
                   if "mesh" in doc["nodes"][names.index(n)])
    if not WEAPON_TRIANGLES[0] <= gun_tris <= WEAPON_TRIANGLES[1]:
        faults.append(f"{gun_tris} weapon triangles, outside {WEAPON_TRIANGLES}")
    sizes = {_png_size(data, doc, i) for i in range(len(doc.get("images", [])))}
    if any(max(s) > 256 for s in sizes):
        faults.append(f"textures larger than seen: {sorted(sizes)}")
    total = sum(_triangles(doc, m) for m in range(len(doc["meshes"])))
    kb = os.path.getsize(os.path.join(folder, f"{index}.glb")) // 1024
    print(f"weapon {index} {catalogue.WEAPONS[index][0]}: {gun_tris} weapon / {total} triangles, "
          f"{len(clips)} clips, {kb} KB" + ("" if not faults else " FAULTS: " + "; ".join(faults)))
    return faults


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets", "3_Player_Prefab", "models")
    bad = 0
    for index in catalogue.WEAPONS:
        if os.path.exists(os.path.join(folder, f"{index}.glb")):
            bad += bool(check(index, folder))
        else:
            print(f"weapon {index}: no model")
            bad += 1
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
