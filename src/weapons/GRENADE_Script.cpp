/*
 * Flies a thrown grenade, a launcher grenade or a rocket and sets off its explosion. Awake finds
 * the rigid body, and one of the shot methods then places the object, stores its power and pushes
 * it. A thrown grenade explodes when its fuse runs out, the other two on contact; both ways meet
 * in Start_Explosion, which leaves the effect to the player who fired.
 */
#include "weapons/GRENADE_Script.h"

#include "platform/components/Collider.h"
#include "platform/components/Collision.h"
#include "platform/components/Rigidbody.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "player/PLAYER_Script.h"

VQ_REGISTER_COMPONENT(GRENADE_Script);

void GRENADE_Script::Awake() {
    OJ_Rigidbody = gameObject().GetComponent<vq::Rigidbody>();
    // Continuous detection keeps a fast shot from passing through thin colliders between two
    // physics steps.
    if (OJ_Rigidbody) OJ_Rigidbody->SetContinuous(true);
    else vq::log::Error("GRENADE_Script: " + gameObject().name() + " has no Rigidbody, it cannot fly");
    // An upper limit for shots that hit nothing. This removal does not go through Start_Explosion,
    // so the shot then disappears without an effect.
    vq::Destroy(&gameObject(), Life_Seconds);
}

void GRENADE_Script::Grenade_Shot(PLAYER_Script* _Player_Script, vq::Vec3 Start_Pos, vq::Vec3 Force, float _Power) {
    Player_Script = vq::Ref<PLAYER_Script>(_Player_Script);
    transform().SetPosition(Start_Pos);
    Power = _Power;
    if (OJ_Rigidbody) OJ_Rigidbody->AddForce(Force, vq::ForceMode::Force);
    Weapon_Type = WEAPON_TYPE::GRENADE;
    // Turns off the contact explosion in OnCollisionEnter, so the grenade can bounce until
    // Fuse_Routine ends.
    Grenade_Check = true;
    StartRoutine(Fuse_Routine());
}

vq::Routine GRENADE_Script::Fuse_Routine() {
    co_await vq::WaitSeconds{Fuse_Seconds};
    Start_Explosion();
}

void GRENADE_Script::Grenade_Launcher_Shot(PLAYER_Script* _Player_Script, vq::Vec3 Start_Pos, vq::Quat Start_Rotation,
                                           vq::Vec3 Force, float _Power) {
    // Type and owner are set here because the overload called below handles only the flight; a
    // shot fired through that one directly has no player set by it.
    Weapon_Type = WEAPON_TYPE::GRENADE_LAUNCHER;
    Player_Script = vq::Ref<PLAYER_Script>(_Player_Script);
    Grenade_Launcher_Shot(Start_Pos, Start_Rotation, Force, _Power);
}

void GRENADE_Script::Rocket_Launcher_Shot(PLAYER_Script* _Player_Script, vq::Vec3 Start_Pos, vq::Quat Start_Rotation,
                                          vq::Vec3 Force, float _Power) {
    Weapon_Type = WEAPON_TYPE::ROCKET_LAUNCHER;
    Player_Script = vq::Ref<PLAYER_Script>(_Player_Script);
    Rocket_Launcher_Shot(Start_Pos, Start_Rotation, Force, _Power);
}

void GRENADE_Script::Grenade_Launcher_Shot(vq::Vec3 Start_Pos, vq::Quat Start_Rotation, vq::Vec3 Force, float _Power) {
    transform().SetPosition(Start_Pos);
    transform().SetRotation(Start_Rotation);
    Power = _Power;
    if (OJ_Rigidbody) OJ_Rigidbody->AddForce(Force, vq::ForceMode::Force);
}

void GRENADE_Script::Rocket_Launcher_Shot(vq::Vec3 Start_Pos, vq::Quat Start_Rotation, vq::Vec3 Force, float _Power) {
    transform().SetPosition(Start_Pos);
    transform().SetRotation(Start_Rotation);
    Power = _Power;
    if (OJ_Rigidbody) {
        // A rocket flies without gravity and keeps its line, while the launcher grenade above
        // leaves the body's gravity setting alone.
        OJ_Rigidbody->SetUseGravity(false);
        OJ_Rigidbody->AddForce(Force, vq::ForceMode::Force);
    }
}

void GRENADE_Script::OnCollisionEnter(const vq::Collision& collision) {
    if (Grenade_Check || !collision.collider) return;
    const vq::GameObject& other = collision.collider->gameObject();
    // Contact with a player or a friend does not set the shot off; it stays live for the next
    // contact.
    if (other.CompareTag("Player") || other.CompareTag("Friend")) return;
    Start_Explosion();
}

void GRENADE_Script::Start_Explosion() {
    // One shot can touch several colliders before it is gone, so only the first call has an
    // effect.
    if (Exploded) return;
    Exploded = true;
    // The player may have left the world while the shot was flying; the object is then removed
    // without an explosion.
    if (PLAYER_Script* player = Player_Script.Get()) player->Explosion_Operation(transform().position(), Power, Weapon_Type);
    vq::Destroy(&gameObject());
}
