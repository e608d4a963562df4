#pragma once
// A map-like world for the player and weapon tests: the game frame of AppFixture plus physics and
// animation in the frame loop, a floor, a canvas for the HUD, the real player template, and
// training dummies that take hits the way zombies do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/Link_Script.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/components/Collider.h"
#include "platform/components/Physics.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "player/PLAYER_CONTROL_Script.h"
#include "player/PLAYER_Script.h"
#include "player/ZOMBIE_TARGET.h"
#include "weapons/WEAPON_Script.h"

/// A stand-in zombie: health, a spawn number and the record of every hit it took.
class TEST_ZOMBIE : public vq::Component, public ZOMBIE_HIT_RECEIVER {
public:
    struct Hit {
        float Damage;
        bool Critical;
        bool Head_Shot;
        WEAPON_TYPE Weapon_Type;
    };
    float Hit_Receiver_HP() const override { return HP; }
    int Hit_Receiver_ID() const override { return ID; }
    void Zombi_Hit_Operation(float Damage, bool Critical_Check, bool HeadShot_Check, vq::Vec3, vq::Vec3, WEAPON_TYPE Weapon_Type) override {
        Hits.push_back({Damage, Critical_Check, HeadShot_Check, Weapon_Type});
        HP = std::max(0.0f, HP - Damage);
    }
    float HP = 1000;
    int ID = 0;
    std::vector<Hit> Hits;
};

class PlayerFixture : public AppFixture {
protected:
    static void SetUpTestSuite() {
        AppFixture::SetUpTestSuite();
        static bool added = false;
        if (!added) {
            vq::Engine::Main().AddSystem(&vq::PhysicsSystem::Instance());
            vq::Engine::Main().AddSystem(&vq::AnimationSystem::Instance());
            added = true;
        }
    }

    void SetUp() override {
        AppFixture::SetUp();
        vq::Screen::Set(1280, 720, 96);
        vq::Random::Shared().Seed(7);
        vq::java::DefineClass("com.example.vkl_plugin.VKL_Plugin_Class").DefineStaticVoid("vibrator_Start", [](std::int64_t) {});
        Link_Script::i();
        Frames(1);  // the hub starts its services and loads the saved options
        USER_SAVE_DATA_Script::i().Option_Auto_Shot = false;
        Floor = Box("Floor", {0, -0.5f, 0}, {60, 1, 60}, "Wall", "Default");
        vq::GameObject* canvas = vq::World::Main().CreateObject("Canvas");
        canvas->AddComponent<vq::Canvas>();
    }

    /// A box collider of that size: the shape is made as the collider enters the world, so the
    /// size is given while the object is still hidden.
    static void Sized_Box(vq::GameObject& object, vq::Vec3 size) {
        bool active = object.activeSelf();
        object.SetActive(false);
        object.AddComponent<vq::BoxCollider>()->SetSize(size);
        object.SetActive(active);
    }

    /// A static box collider (a wall, a floor) centred at `position`.
    static vq::GameObject* Box(const std::string& name, vq::Vec3 position, vq::Vec3 size, const std::string& tag = "Wall",
                               const std::string& layer = "Default") {
        vq::GameObject* object = vq::World::Main().CreateObject(name);
        object->transform().SetPosition(position);
        object->SetTag(tag);
        object->SetLayer(vq::layers::NameToLayer(layer));
        Sized_Box(*object, size);
        return object;
    }

    /// A dummy zombie standing on the floor at `position` (a 0.6 x 1.8 body), with an optional
    /// head collider named as zombies name theirs.
    static TEST_ZOMBIE* Zombie(vq::Vec3 position, int id, bool with_head = false, float hp = 1000) {
        vq::GameObject* root = vq::World::Main().CreateObject("Zombie_" + std::to_string(id));
        root->transform().SetPosition(position);
        root->SetLayer(vq::layers::NameToLayer("Zombie"));
        Sized_Box(*root, {0.6f, 1.8f, 0.6f});
        if (with_head) {
            vq::GameObject* head = vq::World::Main().CreateObject("Head_Shot_Zone", &root->transform());
            head->transform().SetLocalPosition({0, 1.1f, 0});
            head->SetLayer(vq::layers::NameToLayer("Zombie"));
            Sized_Box(*head, {0.4f, 0.4f, 0.4f});
        }
        TEST_ZOMBIE* zombie = root->AddComponent<TEST_ZOMBIE>();
        zombie->ID = id;
        zombie->HP = hp;
        return zombie;
    }

    /// The player template placed standing on the floor at the origin, looking along +z.
    PLAYER_Script* Make_Player() {
        vq::GameObject* object = vq::Templates::Instantiate("3_Player_Prefab/Player");
        EXPECT_NE(object, nullptr);
        if (!object) return nullptr;
        object->transform().SetPosition({0, 0.95f, 0});
        Player = object->GetComponent<PLAYER_Script>();
        return Player;
    }

    /// A player that has started a stage with the given weapon in hand.
    PLAYER_Script* Start_Player(int weapon_index = 10000) {
        USER_SAVE_DATA_Script::i().Now_Weapon_Index = weapon_index;
        if (!Make_Player()) return nullptr;
        Frames(1);
        Player->Player_Init([this](PLAYER_SCRIPT_DEL_KIND kind) { Reports.push_back(kind); });
        Frames(40);  // the take-out clip ends
        return Player;
    }

    WEAPON_Script& Weapon() { return *Player->Use_Weapon(); }
    PLAYER_CONTROL_Script& Hud() { return *Player->Player_Control_Script; }

    int Count_Objects(const std::string& name) const {
        int count = 0;
        std::vector<vq::Transform*> pending(vq::World::Main().roots().begin(), vq::World::Main().roots().end());
        while (!pending.empty()) {
            vq::Transform* node = pending.back();
            pending.pop_back();
            if (node->gameObject().name() == name && !node->gameObject().destroyed()) ++count;
            for (vq::Transform* child : node->children()) pending.push_back(child);
        }
        return count;
    }

    vq::GameObject* Floor = nullptr;
    PLAYER_Script* Player = nullptr;
    std::vector<PLAYER_SCRIPT_DEL_KIND> Reports;
};
