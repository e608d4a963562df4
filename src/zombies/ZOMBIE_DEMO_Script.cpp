/*
 * Sets up a small showcase from its fields and then runs on its own. Load reads the lists and lets
 * the settings replace them, Start creates a zombie for each pair of kind and point and hands it
 * its starting data, and Update counts game time until the chosen zombie takes a fatal hit.
 */
#include "zombies/ZOMBIE_DEMO_Script.h"

#include <limits>

#include "gameplay/ZOMBIE_INIT_INFO.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/Templates.h"
#include "player/PLAYER_Script.h"
#include "zombies/ZOMBIE_Script.h"

VQ_REGISTER_COMPONENT(ZOMBIE_DEMO_Script);

void ZOMBIE_DEMO_Script::Load(const vq::Json& fields, const vq::LoadContext& context) {
    Component::Load(fields, context);
    if (vq::GameObject* player = context.Object(fields, "Player_Script")) Player_Script = player->GetComponent<PLAYER_Script>();
    Zombie_Kind.clear();
    if (const vq::Json* kinds = fields.Find("Zombie_Kind"); kinds && kinds->IsArray())
        for (const vq::Json& kind : kinds->AsArray()) Zombie_Kind.push_back(static_cast<int>(kind.AsInt()));
    Respawn_Point_OJ = context.Objects(fields, "Respawn_Point_OJ");
    Kill_Slot = fields.Get("Kill_Slot", Kill_Slot);
    Kill_Time = fields.Get("Kill_Time", Kill_Time);
    // One kind alone, to look at it (the screenshot catalogue): at the first point, felled when asked.
    if (vq::settings::Has("zombie_demo.kind")) {
        Zombie_Kind = {vq::settings::GetInt("zombie_demo.kind", 1)};
        // The list now has a single entry, so slot 0 is the one that can be felled.
        Kill_Slot = 0;
        // With infinity as the default, Elapsed stays below Kill_Time and Update does not fell the
        // zombie.
        Kill_Time = vq::settings::GetFloat("zombie_demo.kill_time", std::numeric_limits<float>::infinity());
    }
}

void ZOMBIE_DEMO_Script::Start() {
    // The player only looks on here: its view and aiming node are on without its controls.
    if (Player_Script && Player_Script->Main_Camera_OJ) Player_Script->Main_Camera_OJ->SetActive(true);
    if (Player_Script && Player_Script->Zombie_LookAt_OJ) Player_Script->Zombie_LookAt_OJ->SetActive(true);
    // The shorter list decides: four kinds with three points give three zombies.
    for (std::size_t i = 0; i < Zombie_Kind.size() && i < Respawn_Point_OJ.size(); ++i) {
        vq::GameObject* object = vq::Templates::Instantiate("5_Zombie/" + std::to_string(Zombie_Kind[i]));
        ZOMBIE_Script* zombie = object ? object->GetComponent<ZOMBIE_Script>() : nullptr;
        if (!zombie) {
            vq::log::Error("ZOMBIE_DEMO_Script: kind " + std::to_string(Zombie_Kind[i]) + " has no ZOMBIE_Script");
            continue;
        }
        object->SetName("Zombie_" + std::to_string(i + 1));
        ZOMBIE_INIT_INFO info;
        info.Zombie_Make_ID = static_cast<int>(i) + 1;
        info.Zombie_Level = 1;
        info.Respawn_Point_OJ = Respawn_Point_OJ[i];
        info.Player_Script = Player_Script;
        info.Target_Transform = Player_Script ? &Player_Script->transform() : nullptr;
        zombie->Zombie_Init(info);
        // Kill_Slot counts the zombies that were really created, while names and IDs follow the
        // list. If the second kind fails, slot 1 holds Zombie_3.
        Zombies.emplace_back(zombie);
    }
}

void ZOMBIE_DEMO_Script::Update() {
    Elapsed += vq::Time::deltaTime();
    // A negative Kill_Slot, which is the default, or one past the end fells nobody.
    if (Killed || Elapsed < Kill_Time || Kill_Slot < 0 || Kill_Slot >= static_cast<int>(Zombies.size())) return;
    // Set before the zombie is looked up, so there is one attempt even if that zombie is already
    // gone.
    Killed = true;
    if (ZOMBIE_Script* zombie = Zombies[Kill_Slot].Get()) {
        vq::Vec3 chest = zombie->transform().position() + vq::Vec3{0, 1.2f, 0};
        // Without a player the shot starts behind the zombie's chest, so the push throws the body
        // the way it faces.
        vq::Vec3 from = Player_Script ? Player_Script->transform().position() + vq::Vec3{0, 1.5f, 0} : chest - zombie->transform().forward();
        // Damage equal to the remaining health brings it to exactly 0, which Zombi_Hit_Operation
        // treats as death.
        zombie->Zombi_Hit_Operation(zombie->NOW_HP, false, false, from, chest, WEAPON_TYPE::SHOTGUN);
    }
}
