#pragma once
// What a shot hit is made of, which picks the mark it leaves and the bits it throws up.
// The rule: the hit collider's "material" when the scene gives one ("stone", "metal", "wood",
// "flesh"); else the first word of the object's name (or of a parent's) that names a metal or
// wooden thing (a car, a vent, a crate, a cross...); else stone, which walls, floors, cover and
// gravestones are.
#include <string_view>

namespace vq {
class Collider;
}

enum class HIT_SURFACE { STONE, METAL, WOOD, FLESH };

HIT_SURFACE Hit_Surface_Of(const vq::Collider& collider);
/// By material name; nothing when the name is none of the four.
bool Hit_Surface_Named(std::string_view name, HIT_SURFACE& surface);
/// The name of a surface's child in the "Bullet_Mark" template: "Stone", "Metal", "Wood", "Flesh".
const char* Hit_Surface_Mark_Name(HIT_SURFACE surface);
