/*
 * Finds what a hit collider belongs to and passes hits on to it. Of fills at most one of the two
 * pointers, and the other methods forward to whichever is set; an empty target reads as 0 and
 * ignores hits.
 */
#include "player/ZOMBIE_TARGET.h"

#include "platform/scene/GameObject.h"
#include "zombies/ZOMBIE_Script.h"

ZOMBIE_TARGET ZOMBIE_TARGET::Of(vq::GameObject& hit) {
    ZOMBIE_TARGET target;
    // The walk goes from the hit object up through its parents and ends at the first one that can
    // take hits, so the nearest wins.
    for (vq::Transform* node = &hit.transform(); node && !target; node = node->parent()) {
        vq::GameObject& object = node->gameObject();
        target.Zombie = object.GetComponent<ZOMBIE_Script>();
        // A zombie on the same object goes before any other receiver.
        if (!target.Zombie)
            for (const auto& component : object.components())
                if (auto* receiver = dynamic_cast<ZOMBIE_HIT_RECEIVER*>(component.get())) {
                    target.Receiver = receiver;
                    break;
                }
    }
    return target;
}

float ZOMBIE_TARGET::NOW_HP() const {
    if (Zombie) return Zombie->NOW_HP;
    return Receiver ? Receiver->Hit_Receiver_HP() : 0;
}

int ZOMBIE_TARGET::Make_ID_Count() const {
    if (Zombie) return Zombie->Make_ID_Count;
    return Receiver ? Receiver->Hit_Receiver_ID() : 0;
}

void ZOMBIE_TARGET::Zombi_Hit_Operation(float Damage, bool Critical_Check, bool HeadShot_Check, vq::Vec3 Start_Pos,
                                        vq::Vec3 Target_Pos, WEAPON_TYPE Weapon_Type) const {
    if (Zombie) Zombie->Zombi_Hit_Operation(Damage, Critical_Check, HeadShot_Check, Start_Pos, Target_Pos, Weapon_Type);
    else if (Receiver) Receiver->Zombi_Hit_Operation(Damage, Critical_Check, HeadShot_Check, Start_Pos, Target_Pos, Weapon_Type);
}
