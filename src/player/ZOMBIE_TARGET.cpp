#include "player/ZOMBIE_TARGET.h"

#include "platform/scene/GameObject.h"

ZOMBIE_TARGET ZOMBIE_TARGET::Of(vq::GameObject& hit) {
    ZOMBIE_TARGET target;
    for (vq::Transform* node = &hit.transform(); node && !target; node = node->parent())
        for (const auto& component : node->gameObject().components())
            if (auto* receiver = dynamic_cast<ZOMBIE_HIT_RECEIVER*>(component.get())) {
                target.Receiver = receiver;
                break;
            }
    return target;
}

float ZOMBIE_TARGET::NOW_HP() const { return Receiver ? Receiver->Hit_Receiver_HP() : 0; }

int ZOMBIE_TARGET::Make_ID_Count() const { return Receiver ? Receiver->Hit_Receiver_ID() : 0; }

void ZOMBIE_TARGET::Zombi_Hit_Operation(float Damage, bool Critical_Check, bool HeadShot_Check, vq::Vec3 Start_Pos,
                                        vq::Vec3 Target_Pos, WEAPON_TYPE Weapon_Type) const {
    if (Receiver) Receiver->Zombi_Hit_Operation(Damage, Critical_Check, HeadShot_Check, Start_Pos, Target_Pos, Weapon_Type);
}
