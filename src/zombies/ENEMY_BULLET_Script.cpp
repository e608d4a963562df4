/*
 * Launches a projectile with a single push and ends it at its first valid contact. Awake prepares
 * the body, the layers and the lifetime; Direct_Shot then places the projectile, copies what it
 * needs from the shooter and applies the force. Solid contacts arrive in OnCollisionEnter and the
 * player's trigger in OnTriggerEnter, and both lead to Burst, which deals the damage, spawns the
 * explosion and removes the object.
 */
#include "zombies/ENEMY_BULLET_Script.h"

#include "gameplay/GAMEPLAY_Script.h"
#include "platform/components/Collider.h"
#include "platform/components/Collision.h"
#include "platform/components/Physics.h"
#include "platform/components/Rigidbody.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"
#include "zombies/Layers_Apart.h"
#include "zombies/ZOMBIE_Script.h"

VQ_REGISTER_COMPONENT(ENEMY_BULLET_Script);

namespace {

constexpr const char* Bullet_Layer = "Enemy_Bullet";

// The layer numbers are looked up on the first call and kept from then on.
bool Zombie_Layer(int layer) {
    static const int zombie = vq::layers::NameToLayer("Zombie");
    static const int hit_box = vq::layers::NameToLayer("Zombie_Raycast_Check");
    return layer == zombie || layer == hit_box;
}

// How far back along its flight the projectile looks for where it entered the player's body.
constexpr float Entry_Look_Back = 1.0f;

}  // namespace

void ENEMY_BULLET_Script::Awake() {
    OJ_Rigidbody = gameObject().GetComponent<vq::Rigidbody>();
    // A fast body could otherwise skip past a thin collider between two physics steps.
    if (OJ_Rigidbody) OJ_Rigidbody->SetContinuous(true);
    else vq::log::Error("[" + gameObject().name() + "] ENEMY_BULLET_Script needs a Rigidbody");
    // Through zombies: no bounce off the shooter's own body or its neighbours. Through the
    // player's walking capsule too: the player's body is the trigger tagged "Player" around it.
    if (gameObject().layer() == vq::layers::NameToLayer(Bullet_Layer))
        Layers_Apart(Bullet_Layer, {"Zombie", "Zombie_Raycast_Check", "Player"});
    gameObject().world().Destroy(&gameObject(), Life_Time);
}

void ENEMY_BULLET_Script::Direct_Shot(ZOMBIE_Script* _Zombie_Script, vq::Vec3 Start_Pos, vq::Quat Start_Rotation, vq::Vec3 Force) {
    Zombie_Script = vq::Ref<ZOMBIE_Script>(_Zombie_Script);
    if (_Zombie_Script) {
        Shooter_Power = _Zombie_Script->Power;
        Shooter_GamePlay = _Zombie_Script->GamePlay_Script;
    }
    transform().SetPosition(Start_Pos);
    transform().SetRotation(Start_Rotation);
    if (!OJ_Rigidbody) return;
    OJ_Rigidbody->SetUseGravity(false);
    OJ_Rigidbody->AddForce(Force, vq::ForceMode::Force);
}

void ENEMY_BULLET_Script::OnCollisionEnter(const vq::Collision& collision) {
    if (Spent || !collision.collider) return;
    vq::GameObject& other = collision.collider->gameObject();
    // Still needed beside the layer matrix: Awake changes the matrix only when the projectile
    // itself is on the Enemy_Bullet layer.
    if (Zombie_Layer(other.layer())) return;
    Burst(other, collision.contacts.empty() ? transform().position() : collision.contacts.front().point);
}

void ENEMY_BULLET_Script::OnTriggerEnter(vq::Collider& other) {
    // Other triggers are flown through without spending the projectile.
    if (Spent || !other.gameObject().CompareTag("Player")) return;
    Burst(other.gameObject(), Entry_Point(other));
}

// Casts a ray along the flight from one unit back up to the present position. Flying along x and
// now at 5, with the body's surface at 4.6, the ray runs from 4 to 5 and returns 4.6. Without a
// heading, or without a hit on this body, the present position is returned.
vq::Vec3 ENEMY_BULLET_Script::Entry_Point(vq::Collider& body) const {
    const vq::Vec3 here = transform().position();
    const vq::Vec3 heading = OJ_Rigidbody ? OJ_Rigidbody->velocity().Normalized() : vq::Vec3{};
    if (heading.SqrLength() == 0) return here;
    const vq::Vec3 from = here - heading * Entry_Look_Back;
    // Triggers are included because the player's body is one; comparing the collider rejects
    // others on the same layer.
    for (const vq::PhysicsHit& hit : vq::Physics::RaycastAll(from, heading, Entry_Look_Back, vq::LayerBit(body.gameObject().layer()),
                                                             vq::Triggers::Include))
        if (hit.collider == &body) return hit.point;
    return here;
}

void ENEMY_BULLET_Script::Burst(vq::GameObject& other, vq::Vec3 at) {
    Spent = true;
    if (other.CompareTag("Player")) {
        // A shooter that still exists deals the blow with its current power and its own position
        // as the source; otherwise the values copied at launch are used.
        if (ZOMBIE_Script* shooter = Zombie_Script.Get()) shooter->Bullet_Hit_Operation(transform().position());
        else if (GAMEPLAY_Script* gameplay = Shooter_GamePlay.Get()) gameplay->Player_HP_Minus(Shooter_Power);
    }
    if (vq::GameObject* burst = vq::Templates::Instantiate(Explosion_Template_Path)) burst->transform().SetPosition(at);
    gameObject().world().Destroy(&gameObject());
}
