"""Makes an exported weapon .glb the same bytes on every run. The exporter's positions and uvs come
out the same each time, but its split normals differ in their last bits from run to run, so a
normal rounded to a few digits could tip either way. Here positions go to a 10 micron grid and
uvs are rounded, the normals are summed again from the rounded positions, one per smoothing fan
(the vertices at one place whose exporter normals agree: the hard edges split them into
several), each primitive given an index list of its own, and its vertices and triangles put in
one order."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from glb import Glb  # noqa: E402

DIGITS = {"POSITION": 5, "TEXCOORD_0": 4}
# Exporter normals at one place this close (within about 1 degree) share a fan: one fan's differ
# in their last bits, two fans' by 20 degrees or more.
SAME_FAN = 0.9998


def _fans(positions, normals):
    """A key per vertex of one mesh's primitives (`positions[p][i]`, `normals[p][i]`): its place and
    its smoothing fan there. Fans join across primitives, one material's faces smoothing into the
    next's."""
    at = {}
    for p, rows in enumerate(positions):
        for i, q in enumerate(rows):
            at.setdefault(q, []).append((p, i))
    keys = [[None] * len(rows) for rows in positions]
    for q, vertices in at.items():
        group = list(range(len(vertices)))

        def root(k):
            while group[k] != k:
                k = group[k]
            return k
        for a, (pa, ia) in enumerate(vertices):
            for b, (pb, ib) in enumerate(vertices[:a]):
                if sum(x * y for x, y in zip(normals[pa][ia], normals[pb][ib])) > SAME_FAN:
                    group[root(a)] = root(b)
        for k, (p, i) in enumerate(vertices):
            keys[p][i] = (q, root(k))
    return keys


def steady(path):
    glb = Glb(path)
    glb.separate_indices()
    for mesh in glb.gltf["meshes"]:
        prims = mesh["primitives"]
        columns = [{name: [tuple(round(x, DIGITS[name]) + 0.0 for x in row) for row in glb.read(acc)]
                    for name, acc in p["attributes"].items() if name in DIGITS} for p in prims]
        exported = [glb.read(p["attributes"]["NORMAL"]) for p in prims]
        for p, cols in zip(prims, columns):
            glb.write(p["attributes"]["POSITION"], cols["POSITION"])
        fans = _fans([cols["POSITION"] for cols in columns], exported)
        # A fan of none but degenerate triangles (a cone's collapsed cap, never drawn) takes the
        # normal of every triangle at its place, or failing that straight up.
        whole = glb.summed_normals(prims, [cols["POSITION"] for cols in columns], by_angle=True)
        for p, cols, normals, fallback in zip(prims, columns, glb.summed_normals(prims, fans, by_angle=True), whole):
            cols["NORMAL"] = [n or f or (0.0, 1.0, 0.0) for n, f in zip(normals, fallback)]
            glb.put_in_order(p, cols, [n for n in ("POSITION", "NORMAL", "TEXCOORD_0") if n in cols])
            for name, acc in p["attributes"].items():  # the bounds the accessors state, from the new values
                if "min" in glb.gltf["accessors"][acc]:
                    rows = cols[name]
                    glb.gltf["accessors"][acc]["min"] = [min(r[k] for r in rows) for k in range(len(rows[0]))]
                    glb.gltf["accessors"][acc]["max"] = [max(r[k] for r in rows) for k in range(len(rows[0]))]
    glb.save(path, rewrite_json=True)
