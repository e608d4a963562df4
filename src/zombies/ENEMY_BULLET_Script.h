#pragma once
// The projectile a ranged zombie spits: flies without gravity, passes through zombies, hurts
// the player on touching its body (the trigger tagged "Player" around the walking capsule) and
// bursts there, bursts on anything else, and is gone after 5 seconds at most. It may
// outlive its shooter, so it keeps the shooter's power and gameplay controller from launch.
//   {"type": "ENEMY_BULLET_Script"}   (beside a Rigidbody and a collider)
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace vq {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace vq
class ZOMBIE_Script;
class GAMEPLAY_Script;

class ENEMY_BULLET_Script : public vq::Component {
public:
    static constexpr const char* Template_Path = "3_Player_Prefab/Enemy_Bullet_OJ";
    static constexpr const char* Explosion_Template_Path = "3_Player_Prefab/Enemy_Bullet_Explosion";
    static constexpr float Life_Time = 5.0f;

    void Awake() override;
    void OnCollisionEnter(const vq::Collision& collision) override;
    void OnTriggerEnter(vq::Collider& other) override;

    void Direct_Shot(ZOMBIE_Script* _Zombie_Script, vq::Vec3 Start_Pos, vq::Quat Start_Rotation, vq::Vec3 Force);

    vq::Ref<ZOMBIE_Script> Zombie_Script;
    vq::Rigidbody* OJ_Rigidbody = nullptr;

private:
    /// Hurts the player when `other` is the player's, bursts at `at` and leaves.
    void Burst(vq::GameObject& other, vq::Vec3 at);
    /// Where the flight entered `body`: on its surface, not where the projectile is now.
    vq::Vec3 Entry_Point(vq::Collider& body) const;
    // Copied at launch: the blow still lands after the shooter's body is removed.
    float Shooter_Power = 0;
    vq::Ref<GAMEPLAY_Script> Shooter_GamePlay;
    bool Spent = false;  // the first real contact ends it; later contacts of that step are ignored
};
