"""Makes an exported weapon .glb the same bytes on every run. Blender's threads leave last-bit
noise in positions and split normals, and the exporter orders vertices by them; here every
vertex attribute is rounded (keeping the hard edges' own normals) and each primitive's vertices
and triangles put in one order."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from glb import Glb  # noqa: E402

DIGITS = {"POSITION": 5, "NORMAL": 4, "TEXCOORD_0": 4}


def steady(path):
    glb = Glb(path)
    for p in glb.primitives():
        attrs = p["attributes"]
        columns = {name: [tuple(round(x, DIGITS.get(name, 5)) + 0.0 for x in row) for row in glb.read(acc)]
                   for name, acc in attrs.items()}
        glb.put_in_order(p, columns, [n for n in ("POSITION", "NORMAL", "TEXCOORD_0") if n in columns])
        for name, acc in attrs.items():  # the bounds the accessors state, from the rounded values
            if "min" in glb.gltf["accessors"][acc]:
                rows = columns[name]
                glb.gltf["accessors"][acc]["min"] = [min(r[k] for r in rows) for k in range(len(rows[0]))]
                glb.gltf["accessors"][acc]["max"] = [max(r[k] for r in rows) for k in range(len(rows[0]))]
    glb.save(path, rewrite_json=True)
