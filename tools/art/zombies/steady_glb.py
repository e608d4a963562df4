"""Makes an exported .glb the same bytes on every run. make_all.sh runs Blender on one thread,
so the body's positions, weights and uvs come out the same each time; what still changes from
run to run is the exporter's normals and the order it lists vertices and triangles in. Here
positions go to a 10 micron grid, weights are rounded, normals summed again exactly from the
positions, and each primitive's vertices put in one order (by position, uv, joints, weights),
the triangles following."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from glb import Glb  # noqa: E402

GRID = 100000  # positions are rounded to 1/GRID metres


def steady(path):
    glb = Glb(path)
    read, write = glb.read, glb.write
    prims = glb.primitives()
    # Positions go to a 10 micron grid, weights to 1e-5 with the rest given to the largest, so
    # that they still add up to one.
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
    # Smooth normals per position, summed over every primitive's triangles. On the 10 micron grid
    # the sums are exact integers, so the order the exporter lists the triangles in (which
    # changes from run to run) cannot change a normal's last bit.
    sums = {}
    for p in prims:
        pos = read(p["attributes"]["POSITION"])
        idx = [i[0] for i in read(p["indices"])]
        for t in range(0, len(idx), 3):
            corners = [pos[idx[t + c]] for c in range(3)]
            a, b, c = [[round(x * GRID) for x in q] for q in corners]
            u = [b[i] - a[i] for i in range(3)]
            v = [c[i] - a[i] for i in range(3)]
            n = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
            for corner in corners:
                s = sums.setdefault(corner, [0, 0, 0])
                for i in range(3):
                    s[i] += n[i]
    for p in prims:
        attrs = p["attributes"]
        pos = read(attrs["POSITION"])
        normals = []
        for q in pos:
            s = sums[q]
            length = math.sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]) or 1
            normals.append(tuple(x / length for x in s))
        columns = {name: read(acc) for name, acc in attrs.items()}
        columns["NORMAL"] = normals
        glb.put_in_order(p, columns, [n for n in ("POSITION", "TEXCOORD_0", "JOINTS_0", "WEIGHTS_0") if n in columns])
    glb.save(path)
