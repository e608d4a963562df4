"""The armature on the skeleton's points, the body's automatic weights, and the details' rigid
weights; at the end every part is joined into one skinned mesh."""
import bpy

from body import activate
from skeleton import BONES


def build_armature(sk, name):
    data = bpy.data.armatures.new(name + "_Skeleton")
    arm = bpy.data.objects.new(name, data)
    bpy.context.collection.objects.link(arm)
    activate(arm)
    bpy.ops.object.mode_set(mode="EDIT")
    for bone, head, tail, parent in BONES:
        b = data.edit_bones.new(bone)
        b.head = sk.joints[head]
        b.tail = sk.joints[tail]
        if parent:
            b.parent = data.edit_bones[parent]
            b.use_connect = sk.joints[head] == sk.joints[[x for x in BONES if x[0] == parent][0][2]]
    bpy.ops.object.mode_set(mode="OBJECT")
    return arm


def nearest_bone(arm, co):
    best, name = None, None
    for b in arm.data.bones:
        h, t = b.head_local, b.tail_local
        seg = t - h
        f = max(0.0, min(1.0, (co - h).dot(seg) / max(seg.length_squared, 1e-9)))
        d = (co - (h + seg * f)).length
        if best is None or d < best:
            best, name = d, b.name
    return name


def weigh_body(body, arm):
    """Automatic (heat) weights; any vertex the solver leaves out follows its nearest bone."""
    bpy.ops.object.select_all(action="DESELECT")
    body.select_set(True)
    arm.select_set(True)
    bpy.context.view_layer.objects.active = arm
    bpy.ops.object.parent_set(type="ARMATURE_AUTO")
    for v in body.data.vertices:
        if sum(g.weight for g in v.groups) < 1e-3:
            group = body.vertex_groups.get(nearest_bone(arm, v.co)) or body.vertex_groups.new(name=nearest_bone(arm, v.co))
            group.add([v.index], 1.0, "REPLACE")
    # The head is one rigid part: whatever lies above the neck moves with the Head bone alone.
    head = body.vertex_groups["Head"]
    skull = arm.data.bones["Head"].head_local
    for v in body.data.vertices:
        if v.co.z > skull.z + 0.01:
            for g in list(v.groups):
                body.vertex_groups[g.group].remove([v.index])
            head.add([v.index], 1.0, "REPLACE")
    activate(body)
    bpy.ops.object.vertex_group_limit_total(group_select_mode="ALL", limit=4)
    bpy.ops.object.vertex_group_normalize_all(lock_active=False)


def weigh_rigid(part, bone):
    group = part.vertex_groups.new(name=bone)
    group.add([v.index for v in part.data.vertices], 1.0, "REPLACE")


def join_skinned(body, parts, arm):
    """One mesh, one skin: the details and clothes join the body, which the armature deforms."""
    bpy.ops.object.select_all(action="DESELECT")
    for p in parts:
        p.select_set(True)
    body.select_set(True)
    bpy.context.view_layer.objects.active = body
    bpy.ops.object.join()
    body.parent = arm
    mod = next((m for m in body.modifiers if m.type == "ARMATURE"), None) or body.modifiers.new("Armature", "ARMATURE")
    mod.object = arm
    return body
