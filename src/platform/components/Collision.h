#pragma once
// What a component hears when its object's collider touches another.
#include <vector>

#include "platform/core/Math.h"

namespace vq {

class Collider;

struct Collision {
    Collider* collider = nullptr;  // the other one
    struct Contact {
        Vec3 point;
        Vec3 normal;  // from the other collider towards this one
    };
    std::vector<Contact> contacts;
};

}  // namespace vq
