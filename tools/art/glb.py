"""A binary glTF (.glb) opened for its accessors to be read and rewritten in place, and a
primitive's vertices and triangles put in one order: the shared part of making an exported model
the same bytes on every run (`weapons/steady.py`, `zombies/steady_glb.py`)."""
import json
import struct

SIZES = {5120: ("b", 1), 5121: ("B", 1), 5122: ("h", 2), 5123: ("H", 2), 5125: ("I", 4), 5126: ("f", 4)}
WIDTH = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}


class Glb:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = bytearray(f.read())
        self.json_len = struct.unpack_from("<I", self.data, 12)[0]
        self.gltf = json.loads(self.data[20:20 + self.json_len])
        self.bin_start = 20 + self.json_len + 8

    def primitives(self):
        return [p for m in self.gltf["meshes"] for p in m["primitives"]]

    def _span(self, acc):
        a = self.gltf["accessors"][acc]
        view = self.gltf["bufferViews"][a["bufferView"]]
        code, _ = SIZES[a["componentType"]]
        return self.bin_start + view.get("byteOffset", 0) + a.get("byteOffset", 0), code, WIDTH[a["type"]], a["count"]

    def read(self, acc):
        start, code, width, count = self._span(acc)
        flat = struct.unpack_from(f"<{count * width}{code}", self.data, start)
        return [tuple(flat[i * width:(i + 1) * width]) for i in range(count)]

    def write(self, acc, rows):
        start, code, width, count = self._span(acc)
        struct.pack_into(f"<{count * width}{code}", self.data, start, *[x for r in rows for x in r])

    def put_in_order(self, p, columns, key_names):
        """Writes the primitive's attributes (`columns`, by name) sorted by `key_names`, then by
        the others, and its triangles in one order, each turned to start at its least index
        (winding kept)."""
        count = len(columns["POSITION"])
        # Vertices equal in the key attributes are ordered by the rest too, never left in the
        # exporter's order, which changes from run to run.
        every = list(key_names) + sorted(set(columns) - set(key_names))
        order = sorted(range(count), key=lambda i: tuple(columns[n][i] for n in every))
        # Vertices alike in every key attribute are one: the indices all name the first of them.
        first, new_index = {}, {}
        for new, old in enumerate(order):
            new_index[old] = first.setdefault(tuple(columns[n][old] for n in key_names), new)
        for name, acc in p["attributes"].items():
            self.write(acc, [columns[name][i] for i in order])
        flat = [new_index[i[0]] for i in self.read(p["indices"])]
        tris = []
        for t in range(0, len(flat), 3):
            a, b, c = flat[t:t + 3]
            m = min(range(3), key=lambda k: (a, b, c)[k])
            tris.append(((a, b, c) * 2)[m:m + 3])
        self.write(p["indices"], [(i,) for tri in sorted(tris) for i in tri])

    def save(self, path, rewrite_json=False):
        """Writes the file back; with `rewrite_json` the JSON chunk as `gltf` now holds it."""
        if not rewrite_json:
            with open(path, "wb") as f:
                f.write(self.data)
            return
        text = json.dumps(self.gltf, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        binary = self.data[20 + self.json_len:]
        head = struct.pack("<III", 0x46546C67, 2, 12 + 8 + len(text) + len(binary)) + struct.pack("<II", len(text), 0x4E4F534A)
        with open(path, "wb") as f:
            f.write(head + text + binary)
