# Packs a mesh's lightmap islands onto its lightmap: every island on the map once, in whole texels,
# GAP texels from every other and from the border so no bilinear read (or bake margin) reaches a
# neighbour, none thinner than MIN_TEXELS so each has texels of its own. Blender 3.4's packer
# leaves most of a lightmap empty when there are thousands of small islands, and packs islands
# that lie outside the unit square into tiles of their own, off the lightmap.
import math

MIN_TEXELS = 2.0


def islands(bm, layer):
    """The faces in groups joined through edges whose two corners have the same uvs on both sides."""
    parent = list(range(len(bm.faces)))

    def root(i):
        while parent[i] != i:
            parent[i] = parent[parent[i]]
            i = parent[i]
        return i

    bm.faces.index_update()
    for edge in bm.edges:
        sides = []
        for loop in edge.link_loops:
            ends = {loop.vert: loop[layer].uv, loop.link_loop_next.vert: loop.link_loop_next[layer].uv}
            sides.append((loop.face.index, ends))
        for (a, first), (b, second) in zip(sides, sides[1:]):
            if all((first[v] - second[v]).length < 1e-6 for v in first):
                parent[root(a)] = root(b)
    groups = {}
    for face in bm.faces:
        groups.setdefault(root(face.index), []).append(face)
    return list(groups.values())


def skyline(sizes, side):
    """Bottom-left skyline packing of (w, h) cells, tallest first, into a side x side square:
    each cell's corner, or None when they do not all fit."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    sky = [[0, 0, side]]  # segments of the skyline: x, height, width
    corners = [None] * len(sizes)
    for i in order:
        w, h = sizes[i]
        best = None
        for k in range(len(sky)):
            x = sky[k][0]
            if x + w > side:
                break
            top, j, reach = 0, k, 0
            while reach < w:
                top = max(top, sky[j][1])
                reach = sky[j][0] + sky[j][2] - x
                j += 1
            if top + h <= side and (best is None or (top, x) < best[:2]):
                best = (top, x, k)
        if best is None:
            return None
        top, x, k = best
        corners[i] = (x, top)
        # The cell's top replaces the skyline under it; a segment it only partly covers is cut.
        j = k
        while j < len(sky) and sky[j][0] + sky[j][2] <= x + w:
            j += 1
        rest = [] if j == len(sky) else [[x + w, sky[j][1], sky[j][0] + sky[j][2] - x - w]]
        sky[k:j + 1] = [[x, top + h, w]] + [s for s in rest if s[2] > 0]
        merged = []
        for s in sky:
            if merged and merged[-1][1] == s[1]:
                merged[-1][2] += s[2]
            else:
                merged.append(s)
        sky = merged
    return corners


def holds_texel(faces, layer, size):
    """Whether a texel centre lies inside one of the faces, as laid out (in texels)."""
    for f in faces:
        uvs = [loop[layer].uv * size for loop in f.loops]
        for a, b, c in ((uvs[0], uvs[k], uvs[k + 1]) for k in range(1, len(uvs) - 1)):
            for x in range(math.floor(min(a.x, b.x, c.x)), math.ceil(max(a.x, b.x, c.x))):
                for y in range(math.floor(min(a.y, b.y, c.y)), math.ceil(max(a.y, b.y, c.y))):
                    sides = [(q.x - p.x) * (y + 0.5 - p.y) - (q.y - p.y) * (x + 0.5 - p.x) for p, q in ((a, b), (b, c), (c, a))]
                    if all(d > 0 for d in sides) or all(d < 0 for d in sides):
                        return True
    return False


def lay_out(groups, layer, size, gap, weight_of):
    """Lays the groups of faces out on a size x size lightmap, each scaled by `weight_of(faces)`
    against the others; the largest scale at which they all fit."""
    boxes = []
    for faces in groups:
        uvs = [loop[layer].uv for f in faces for loop in f.loops]
        low = (min(uv.x for uv in uvs), min(uv.y for uv in uvs))
        extent = (max(uv.x for uv in uvs) - low[0], max(uv.y for uv in uvs) - low[1])
        boxes.append((faces, low, extent, weight_of(faces)))
    inner = size - gap  # each cell carries its gap on its right and top; the border keeps one too

    def cells(scale):
        out = []
        for _, _, extent, weight in boxes:
            w, h = (max(MIN_TEXELS, e * scale * weight) for e in extent)
            turned = h > w  # lying down packs the shelves tighter
            if turned:
                w, h = h, w
            out.append((math.ceil(w) + gap, math.ceil(h) + gap, turned))
        return out

    low_scale, high_scale = 0.0, 4.0 * size
    placed = None
    for _ in range(18):
        scale = (low_scale + high_scale) / 2
        laid = cells(scale)
        corners = skyline([(w, h) for w, h, _ in laid], inner)
        if corners is None:
            high_scale = scale
        else:
            low_scale, placed = scale, (scale, laid, corners)
    if placed is None:
        raise ValueError(f"{len(boxes)} lightmap islands do not fit a {size} x {size} lightmap")
    scale, laid, corners = placed
    for (faces, low, extent, weight), (_, _, turned), (x, y) in zip(boxes, laid, corners):
        span = [max(MIN_TEXELS, e * scale * weight) for e in extent]
        for f in faces:
            for loop in f.loops:
                uv = loop[layer].uv
                along = [(uv[k] - low[k]) / extent[k] * span[k] if extent[k] > 0 else 0.0 for k in range(2)]
                if turned:
                    along = [along[1], span[0] - along[0]]
                loop[layer].uv = ((gap + x + along[0]) / size, (gap + y + along[1]) / size)


def pack(bm, layer, size, gap, weight_of):
    """Lays the islands of `layer` out on a size x size lightmap (see lay_out). An island of faces
    too thin to hold a texel centre (a bevel's strips) is laid out again face by face."""
    groups = islands(bm, layer)
    original = {loop: loop[layer].uv.copy() for f in bm.faces for loop in f.loops}
    for _ in range(3):
        lay_out(groups, layer, size, gap, weight_of)
        bare = [faces for faces in groups if len(faces) > 1 and not holds_texel(faces, layer, size)]
        if not bare:
            return
        for f in bm.faces:
            for loop in f.loops:
                loop[layer].uv = original[loop]
        split = {id(faces) for faces in bare}
        groups = [g for g in groups if id(g) not in split] + [[f] for faces in bare for f in faces]
