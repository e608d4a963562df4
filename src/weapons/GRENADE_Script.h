#pragma once
// An explosive projectile: a hand grenade on a one-second fuse, or a launcher shell or rocket that
// goes off on its first contact with anything but the player or a friend. Removed unexploded
// after five seconds.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "weapons/WEAPON_TYPE.h"

namespace vq {
class Rigidbody;
}
class PLAYER_Script;

class GRENADE_Script : public vq::Component {
public:
    static constexpr float Life_Seconds = 5.0f;
    static constexpr float Fuse_Seconds = 1.0f;

    void Awake() override;
    void OnCollisionEnter(const vq::Collision& collision) override;

    void Grenade_Shot(PLAYER_Script* _Player_Script, vq::Vec3 Start_Pos, vq::Vec3 Force, float _Power);
    void Grenade_Launcher_Shot(PLAYER_Script* _Player_Script, vq::Vec3 Start_Pos, vq::Quat Start_Rotation, vq::Vec3 Force, float _Power);
    void Rocket_Launcher_Shot(PLAYER_Script* _Player_Script, vq::Vec3 Start_Pos, vq::Quat Start_Rotation, vq::Vec3 Force, float _Power);
    void Grenade_Launcher_Shot(vq::Vec3 Start_Pos, vq::Quat Start_Rotation, vq::Vec3 Force, float _Power);
    void Rocket_Launcher_Shot(vq::Vec3 Start_Pos, vq::Quat Start_Rotation, vq::Vec3 Force, float _Power);
    void Start_Explosion();

    vq::Ref<PLAYER_Script> Player_Script;
    vq::Rigidbody* OJ_Rigidbody = nullptr;
    float Power = 0;
    bool Grenade_Check = false;
    WEAPON_TYPE Weapon_Type = WEAPON_TYPE::GRENADE;

private:
    vq::Routine Fuse_Routine();
    bool Exploded = false;
};
