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
#include "zombies/ZOMBIE_Script.h"

VQ_REGISTER_COMPONENT(ENEMY_BULLET_Script);

namespace {

bool Zombie_Layer(int layer) {
    static const int zombie = vq::layers::NameToLayer("Zombie");
    static const int hit_box = vq::layers::NameToLayer("Zombie_Raycast_Check");
    return layer == zombie || layer == hit_box;
}

// Projectiles fly through zombies: no bounce off the shooter's own body or its neighbours.
void Pass_Through_Zombies(int bullet_layer) {
    vq::PhysicsWorld& world = vq::PhysicsSystem::Instance().world();
    vq::LayerMatrix matrix = world.Layers();
    for (const char* name : {"Zombie", "Zombie_Raycast_Check"})
        if (int layer = vq::layers::NameToLayer(name); layer >= 0) matrix.Set(bullet_layer, layer, false);
    if (!(matrix == world.Layers())) world.SetLayerMatrix(matrix);
}

}  // namespace

void ENEMY_BULLET_Script::Awake() {
    OJ_Rigidbody = gameObject().GetComponent<vq::Rigidbody>();
    if (OJ_Rigidbody) OJ_Rigidbody->SetContinuous(true);
    else vq::log::Error("[" + gameObject().name() + "] ENEMY_BULLET_Script needs a Rigidbody");
    if (int layer = gameObject().layer(); layer == vq::layers::NameToLayer("Enemy_Bullet")) Pass_Through_Zombies(layer);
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
    if (Zombie_Layer(other.layer())) return;
    Spent = true;
    if (other.CompareTag("Player")) {
        if (ZOMBIE_Script* shooter = Zombie_Script.Get()) shooter->Bullet_Hit_Operation(transform().position());
        else if (GAMEPLAY_Script* gameplay = Shooter_GamePlay.Get()) gameplay->Player_HP_Minus(Shooter_Power);
    }
    const vq::Vec3 burst_at = collision.contacts.empty() ? transform().position() : collision.contacts.front().point;
    if (vq::GameObject* burst = vq::Templates::Instantiate(Explosion_Template_Path)) burst->transform().SetPosition(burst_at);
    gameObject().world().Destroy(&gameObject());
}
