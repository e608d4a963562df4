"""A binary glTF (.glb) opened for its accessors to be read and rewritten in place, normals summed
again from the positions, and a primitive's vertices and triangles put in one order: the shared
part of making an exported model the same bytes on every run (`weapons/steady.py`,
`zombies/steady_glb.py`)."""
import json
import math
import struct

SIZES = {5120: ("b", 1), 5121: ("B", 1), 5122: ("h", 2), 5123: ("H", 2), 5125: ("I", 4), 5126: ("f", 4)}
WIDTH = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}
GRID = 100000  # positions are rounded to 1/GRID metres


def on_grid(q):
    return tuple(round(x * GRID) for x in q)


def _cross(u, v):
    return (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])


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

    def separate_indices(self):
        """Gives every primitive an index accessor of its own (a copy at the binary's end): the
        exporter lets primitives whose index bytes are alike share one, and putting a primitive's
        vertices in order rewrites its indices. Needs `save(..., rewrite_json=True)`."""
        taken = set()
        for p in self.primitives():
            if p["indices"] in taken:
                p["indices"] = self._copy(p["indices"])
            taken.add(p["indices"])

    def _copy(self, acc):
        start, code, width, count = self._span(acc)
        data = self.data[start:start + count * width * SIZES[self.gltf["accessors"][acc]["componentType"]][1]]
        bin_header = 20 + self.json_len
        offset = len(self.data) - self.bin_start
        offset += -offset % 4
        self.data += b"\0" * (self.bin_start + offset - len(self.data)) + data
        self.data += b"\0" * (-len(self.data) % 4)
        length = len(self.data) - self.bin_start
        struct.pack_into("<I", self.data, bin_header, length)
        self.gltf["buffers"][0]["byteLength"] = length
        view = dict(self.gltf["bufferViews"][self.gltf["accessors"][acc]["bufferView"]], byteOffset=offset, byteLength=len(data))
        self.gltf["bufferViews"].append(view)
        accessor = {k: v for k, v in self.gltf["accessors"][acc].items() if k != "byteOffset"}
        accessor["bufferView"] = len(self.gltf["bufferViews"]) - 1
        self.gltf["accessors"].append(accessor)
        return len(self.gltf["accessors"]) - 1

    def summed_normals(self, prims, fans, by_angle=False):
        """Smooth normals from the positions (already on the GRID): each vertex gets the sum of the
        normals of the triangles round its fan, `fans[p][i]` being the key of vertex i of prims[p]
        (its position, or its position and smoothing group), one normal list per primitive.
        Triangles add their cross product (weighted by area), or with `by_angle` their unit normal
        times the corner's angle, as Blender weights split normals. On the grid the cross products
        are exact integers and the angles follow from them alone, and the angle-weighted sums are
        taken exactly (fsum), so the order the exporter lists triangles in (which changes from run
        to run) cannot change a normal's last bit. A fan of none but degenerate triangles gets None."""
        sums = {}
        for p, keys in zip(prims, fans):
            pos = [on_grid(q) for q in self.read(p["attributes"]["POSITION"])]
            idx = [i[0] for i in self.read(p["indices"])]
            for t in range(0, len(idx), 3):
                corners = idx[t:t + 3]
                a, b, c = [pos[i] for i in corners]
                n = _cross([b[k] - a[k] for k in range(3)], [c[k] - a[k] for k in range(3)])
                if not by_angle:
                    for i in corners:
                        s = sums.setdefault(keys[i], [0, 0, 0])
                        for k in range(3):
                            s[k] += n[k]
                    continue
                area = math.sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2])
                if area == 0:
                    continue
                for k, i in enumerate(corners):
                    at, after, before = pos[i], pos[corners[(k + 1) % 3]], pos[corners[(k + 2) % 3]]
                    u = [after[j] - at[j] for j in range(3)]
                    v = [before[j] - at[j] for j in range(3)]
                    angle = math.atan2(area, sum(u[j] * v[j] for j in range(3)))
                    sums.setdefault(keys[i], []).append(tuple(angle * x / area for x in n))
        if by_angle:
            sums = {key: [math.fsum(c[k] for c in parts) for k in range(3)] for key, parts in sums.items()}
        normals = []
        for keys in fans:
            rows = []
            for key in keys:
                s = sums.get(key, (0, 0, 0))
                length = math.sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2])
                rows.append(tuple(x / length for x in s) if length else None)
            normals.append(rows)
        return normals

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
