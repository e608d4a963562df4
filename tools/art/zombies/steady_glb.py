"""Makes an exported .glb the same bytes on every run. Blender works in threads, so positions,
weights and above all normals differ in the last bit from run to run, and the exporter sorts
vertices by them: here positions and weights are rounded, normals summed again in a fixed order
from the positions, and each primitive's vertices put in one order (by position, uv, joints,
weights), the triangles following."""
import json
import math
import struct

SIZES = {5120: ("b", 1), 5121: ("B", 1), 5122: ("h", 2), 5123: ("H", 2), 5125: ("I", 4), 5126: ("f", 4)}
WIDTH = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}


def steady(path):
    with open(path, "rb") as f:
        data = bytearray(f.read())
    json_len = struct.unpack_from("<I", data, 12)[0]
    gltf = json.loads(data[20:20 + json_len])
    bin_start = 20 + json_len + 8

    def span(acc):
        a = gltf["accessors"][acc]
        view = gltf["bufferViews"][a["bufferView"]]
        code, size = SIZES[a["componentType"]]
        width = WIDTH[a["type"]]
        start = bin_start + view.get("byteOffset", 0) + a.get("byteOffset", 0)
        return start, code, width, a["count"], size

    def read(acc):
        start, code, width, count, size = span(acc)
        flat = struct.unpack_from(f"<{count * width}{code}", data, start)
        return [tuple(flat[i * width:(i + 1) * width]) for i in range(count)]

    def write(acc, rows):
        start, code, width, count, size = span(acc)
        struct.pack_into(f"<{count * width}{code}", data, start, *[x for r in rows for x in r])

    prims = [p for m in gltf["meshes"] for p in m["primitives"]]
    # Threaded modifiers and weighting leave last-bit noise too: positions go to a 10 micron grid,
    # weights to 1e-5 with the rest given to the largest, so that they still add up to one.
    for p in prims:
        attrs = p["attributes"]
        write(attrs["POSITION"], [tuple(round(x, 5) for x in q) for q in read(attrs["POSITION"])])
        if "WEIGHTS_0" in attrs:
            rows = []
            for w in read(attrs["WEIGHTS_0"]):
                w = [round(x, 5) for x in w]
                top = max(range(4), key=lambda i: w[i])
                w[top] = round(1.0 - sum(w[i] for i in range(4) if i != top), 5)
                rows.append(tuple(w))
            write(attrs["WEIGHTS_0"], rows)
    # Smooth normals per position, summed over every primitive's triangles in file order.
    sums = {}
    for p in prims:
        pos = read(p["attributes"]["POSITION"])
        idx = [i[0] for i in read(p["indices"])]
        for t in range(0, len(idx), 3):
            a, b, c = (pos[idx[t]], pos[idx[t + 1]], pos[idx[t + 2]])
            u = [b[i] - a[i] for i in range(3)]
            v = [c[i] - a[i] for i in range(3)]
            n = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
            for corner in (a, b, c):
                s = sums.setdefault(corner, [0.0, 0.0, 0.0])
                for i in range(3):
                    s[i] += n[i]
    for p in prims:
        attrs = p["attributes"]
        pos = read(attrs["POSITION"])
        normals = []
        for q in pos:
            s = sums[q]
            length = math.sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]) or 1.0
            normals.append(tuple(x / length for x in s))
        columns = {name: read(acc) for name, acc in attrs.items()}
        columns["NORMAL"] = normals
        key_names = [n for n in ("POSITION", "TEXCOORD_0", "JOINTS_0", "WEIGHTS_0") if n in columns]
        order = sorted(range(len(pos)), key=lambda i: tuple(columns[n][i] for n in key_names))
        # Vertices alike in every attribute are one: the indices all name the first of them.
        first = {}
        new_index = {}
        for new, old in enumerate(order):
            new_index[old] = first.setdefault(tuple(columns[n][old] for n in key_names), new)
        for name, acc in attrs.items():
            write(acc, [columns[name][i] for i in order])
        # The triangles too, in one order, each turned to start at its least index (winding kept).
        flat = [new_index[i[0]] for i in read(p["indices"])]
        tris = []
        for t in range(0, len(flat), 3):
            a, b, c = flat[t:t + 3]
            m = min(range(3), key=lambda k: (a, b, c)[k])
            tris.append(((a, b, c) * 2)[m:m + 3])
        write(p["indices"], [(i,) for tri in sorted(tris) for i in tri])
    with open(path, "wb") as f:
        f.write(data)
