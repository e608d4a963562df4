"""Makes an exported weapon .glb the same bytes on every run. Blender's threads leave last-bit
noise in positions and split normals, and the exporter orders vertices by them; here every
vertex attribute is rounded (keeping the hard edges' own normals) and each primitive's vertices
and triangles put in one order."""
import json
import struct

SIZES = {5121: ("B", 1), 5123: ("H", 2), 5125: ("I", 4), 5126: ("f", 4)}
WIDTH = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4}
DIGITS = {"POSITION": 5, "NORMAL": 4, "TEXCOORD_0": 4}


def steady(path):
    with open(path, "rb") as f:
        data = bytearray(f.read())
    json_len = struct.unpack_from("<I", data, 12)[0]
    gltf = json.loads(data[20:20 + json_len])
    bin_start = 20 + json_len + 8

    def span(acc):
        a = gltf["accessors"][acc]
        view = gltf["bufferViews"][a["bufferView"]]
        code, _ = SIZES[a["componentType"]]
        return bin_start + view.get("byteOffset", 0) + a.get("byteOffset", 0), code, WIDTH[a["type"]], a["count"]

    def read(acc):
        start, code, width, count = span(acc)
        flat = struct.unpack_from(f"<{count * width}{code}", data, start)
        return [tuple(flat[i * width:(i + 1) * width]) for i in range(count)]

    def write(acc, rows):
        start, code, width, count = span(acc)
        struct.pack_into(f"<{count * width}{code}", data, start, *[x for r in rows for x in r])

    for mesh in gltf["meshes"]:
        for p in mesh["primitives"]:
            attrs = p["attributes"]
            columns = {name: [tuple(round(x, DIGITS.get(name, 5)) + 0.0 for x in row) for row in read(acc)]
                       for name, acc in attrs.items()}
            names = [n for n in ("POSITION", "NORMAL", "TEXCOORD_0") if n in columns]
            count = len(columns["POSITION"])
            order = sorted(range(count), key=lambda i: tuple(columns[n][i] for n in names))
            # Vertices alike in every attribute are one: the indices all name the first of them.
            first, new_index = {}, {}
            for new, old in enumerate(order):
                new_index[old] = first.setdefault(tuple(columns[n][old] for n in names), new)
            for name, acc in attrs.items():
                write(acc, [columns[name][i] for i in order])
            flat = [new_index[i[0]] for i in read(p["indices"])]
            tris = []
            for t in range(0, len(flat), 3):
                a, b, c = flat[t:t + 3]
                m = min(range(3), key=lambda k: (a, b, c)[k])
                tris.append(((a, b, c) * 2)[m:m + 3])
            write(p["indices"], [(i,) for tri in sorted(tris) for i in tri])
            for name, acc in attrs.items():  # the bounds the accessors state, from the rounded values
                if "min" in gltf["accessors"][acc]:
                    rows = columns[name]
                    gltf["accessors"][acc]["min"] = [min(r[k] for r in rows) for k in range(len(rows[0]))]
                    gltf["accessors"][acc]["max"] = [max(r[k] for r in rows) for k in range(len(rows[0]))]
    text = json.dumps(gltf, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    binary = data[20 + json_len:]
    out = struct.pack("<III", 0x46546C67, 2, 12 + 8 + len(text) + len(binary)) + struct.pack("<II", len(text), 0x4E4F534A)
    with open(path, "wb") as f:
        f.write(out + text + binary)
