"""Makes an exported .glb the same bytes on every run. Blender works in threads, so positions,
weights and above all normals differ in the last bit from run to run, and the exporter sorts
vertices by them: here positions and weights are rounded, normals summed again in a fixed order
from the positions, and each primitive's vertices put in one order (by position, uv, joints,
weights), the triangles following."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from glb import Glb  # noqa: E402


def steady(path):
    glb = Glb(path)
    read, write = glb.read, glb.write
    prims = glb.primitives()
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
        glb.put_in_order(p, columns, [n for n in ("POSITION", "TEXCOORD_0", "JOINTS_0", "WEIGHTS_0") if n in columns])
    glb.save(path)
