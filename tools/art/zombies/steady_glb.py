"""Makes an exported .glb the same bytes on every run. make_all.sh runs Blender on one thread,
so the body's positions, weights and uvs come out the same each time; what still changes from
run to run is the exporter's normals and the order it lists vertices and triangles in. Here
positions go to a 10 micron grid, weights are rounded, normals summed again exactly from the
positions, and each primitive's vertices put in one order (by position, uv, joints, weights),
the triangles following."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from glb import Glb  # noqa: E402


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
    # Smooth normals per position, summed over every primitive's triangles (a zombie's body is
    # smooth all over).
    fans = [read(p["attributes"]["POSITION"]) for p in prims]
    for p, normals in zip(prims, glb.summed_normals(prims, fans)):
        attrs = p["attributes"]
        normals = [n or (0.0, 0.0, 0.0) for n in normals]
        columns = {name: read(acc) for name, acc in attrs.items()}
        columns["NORMAL"] = normals
        glb.put_in_order(p, columns, [n for n in ("POSITION", "TEXCOORD_0", "JOINTS_0", "WEIGHTS_0") if n in columns])
    glb.save(path)
