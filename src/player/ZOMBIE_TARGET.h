#pragma once
// What the player's shots, cuts and blasts hit: the zombie on a hit collider's root object.
// Besides zombies, any component deriving from ZOMBIE_HIT_RECEIVER can take hits (a training
// dummy); the player treats both the same way.
#include "platform/core/Math.h"
#include "weapons/WEAPON_TYPE.h"

namespace vq {
class GameObject;
}
class ZOMBIE_Script;

class ZOMBIE_HIT_RECEIVER {
public:
    virtual ~ZOMBIE_HIT_RECEIVER() = default;
    virtual float Hit_Receiver_HP() const = 0;
    virtual int Hit_Receiver_ID() const = 0;
    virtual void Zombi_Hit_Operation(float Damage, bool Critical_Check, bool HeadShot_Check, vq::Vec3 Start_Pos,
                                     vq::Vec3 Target_Pos, WEAPON_TYPE Weapon_Type) = 0;
};

class ZOMBIE_TARGET {
public:
    /// The zombie (or other receiver) on the root object of `hit`; empty when there is none.
    static ZOMBIE_TARGET Of(vq::GameObject& hit);

    explicit operator bool() const { return Zombie != nullptr || Receiver != nullptr; }
    float NOW_HP() const;
    int Make_ID_Count() const;
    void Zombi_Hit_Operation(float Damage, bool Critical_Check, bool HeadShot_Check, vq::Vec3 Start_Pos,
                             vq::Vec3 Target_Pos, WEAPON_TYPE Weapon_Type) const;

private:
    ZOMBIE_Script* Zombie = nullptr;
    ZOMBIE_HIT_RECEIVER* Receiver = nullptr;
};
