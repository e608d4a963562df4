#pragma once
// Ground for zombie tests (ZombieMap.h has the real maps). ZombieYard: a small walled yard with
// a floor and its navigation mesh, a wall, the screen's canvas, a gameplay controller in play,
// and a player (tagged "Player") whose node, camera and aiming node sit at the middle of its
// body, Player_Height above the origin (the height zombies measure from), looking along +z.
#include <cmath>
#include <memory>
#include <string>

#include "app/AppFixture.h"
#include "app/Link_Script.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/ZOMBIE_INIT_INFO.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/components/CameraComponent.h"
#include "platform/components/Collider.h"
#include "platform/components/NavigationSystem.h"
#include "platform/components/NavMeshAgent.h"
#include "platform/components/Physics.h"
#include "platform/components/Rigidbody.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "player/PLAYER_Script.h"
#include "zombies/ANIMATOR_Script.h"
#include "zombies/ZOMBIE_Script.h"

/// Physics, navigation and animation join the frame loop once for the whole test program.
inline void Add_Zombie_Systems() {
    static bool added = false;
    if (added) return;
    vq::Engine::Main().AddSystem(&vq::PhysicsSystem::Instance());
    vq::Engine::Main().AddSystem(&vq::NavigationSystem::Instance());
    vq::Engine::Main().AddSystem(&vq::AnimationSystem::Instance());
    added = true;
}

/// What both grounds give a test: zombies placed by hand against the gameplay controller's player.
class ZombieGround : public AppFixture {
protected:
    static constexpr int Player_Full_HP = 1000;

    static void SetUpTestSuite() {
        AppFixture::SetUpTestSuite();
        Add_Zombie_Systems();
    }

    /// A zombie of `kind` placed at `position`, turned by `yaw` degrees, and started.
    ZOMBIE_Script* Spawn(int kind, vq::Vec3 position, float yaw = 180, int id = 1) {
        vq::GameObject* object = vq::Templates::Instantiate("5_Zombie/" + std::to_string(kind));
        EXPECT_NE(object, nullptr) << "kind " << kind;
        if (!object) return nullptr;
        ZOMBIE_Script* zombie = object->GetComponent<ZOMBIE_Script>();
        vq::GameObject* point = vq::World::Main().CreateObject("Spawn_" + std::to_string(id));
        point->transform().SetPosition(position);
        point->transform().SetEulerAngles({0, yaw, 0});
        ZOMBIE_INIT_INFO info;
        info.Zombie_Make_ID = id;
        info.Zombie_Level = Link_Script::i().Now_Stage_Index;
        info.Respawn_Point_OJ = point;
        info.GamePlay_Script = GamePlay;
        info.Player_Script = Player;
        info.Target_Transform = &Player_OJ->transform();
        zombie->Zombie_Init(info);
        GamePlay->Zombie_Script[id] = vq::Ref<ZOMBIE_Script>(zombie);
        return zombie;
    }

    /// Runs frames until `done` holds; false when it never did within `seconds`.
    template <typename Condition>
    static bool Run_Until(Condition done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    int Player_Lost_HP() const { return Player_Full_HP - Player->Player_Now_HP; }

    vq::GameObject* Player_OJ = nullptr;
    PLAYER_Script* Player = nullptr;
    GAMEPLAY_Script* GamePlay = nullptr;
};

class ZombieYard : public ZombieGround {
protected:
    static constexpr float Player_Height = 1.0f;

    void SetUp() override {
        AppFixture::SetUp();
        Static_Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        Wall = Static_Box("Wall", {0, 1.5f, 15}, {12, 3, 0.5f});
        Wall->SetTag("Wall");
        vq::NavigationSystem::Instance().BuildForScene(
            "Zombie_Test_Yard",
            *vq::Json::Parse(R"({"navigation": {"agentRadius": 0.4, "agentHeight": 1.8, "agentMaxClimb": 0.4}})"));
        vq::GameObject* canvas = vq::World::Main().CreateObject("Canvas");
        canvas->AddComponent<vq::Canvas>();

        Player_OJ = vq::World::Main().CreateObject("Player");
        Player_OJ->SetTag("Player");
        Player_OJ->transform().SetPosition({0, Player_Height, 0});
        vq::GameObject* body = vq::World::Main().CreateObject("Body", &Player_OJ->transform());
        body->SetTag("Player");
        body->SetLayer(vq::layers::NameToLayer("PostProcessing"));
        body->AddComponent<vq::BoxCollider>()->SetSize({0.6f, 1.8f, 0.6f});
        vq::GameObject* camera = vq::World::Main().CreateObject("Main_Camera", &Player_OJ->transform());
        camera->SetTag("MainCamera");
        camera->AddComponent<vq::CameraComponent>();
        vq::GameObject* look = vq::World::Main().CreateObject("LookAt", &Player_OJ->transform());
        Player = Player_OJ->AddComponent<PLAYER_Script>();
        Player->SetEnabled(false);
        Player->Main_Camera_OJ = camera;
        Player->Main_Camera = camera->GetComponent<vq::CameraComponent>();
        Player->Zombie_LookAt_OJ = look;
        camera->SetActive(true);
        look->SetActive(true);
        Player->Player_Now_HP = Player_Full_HP;

        vq::GameObject* controller = vq::World::Main().CreateObject("GamePlay");
        GamePlay = controller->AddComponent<GAMEPLAY_Script>();
        GamePlay->SetEnabled(false);
        GamePlay->Player_Script = Player;
        GamePlay->GamePlay_State_Set(GAME_STATE::GAME_PLAY);
        GamePlay->Zombie_Remain_Count = 10;
        Link_Script::i().Now_Stage_Index = 20;
    }

    void TearDown() override {
        // One more step lets physics drop the contacts it predicted for bodies removed in the
        // last frame before the yard's colliders go.
        Frames(1);
        vq::NavigationSystem::Instance().Clear();
        AppFixture::TearDown();
    }

    static vq::GameObject* Static_Box(const char* name, vq::Vec3 position, vq::Vec3 size) {
        vq::World& world = vq::World::Main();
        vq::GameObject* box = world.CreateObject(name);
        box->transform().SetPosition(position);
        // Sized before it enters the physics world, which takes the shape as it is then.
        world.BeginBuild();
        box->AddComponent<vq::BoxCollider>()->SetSize(size);
        world.EndBuild();
        world.AwakeTree(*box);
        return box;
    }

    vq::GameObject* Wall = nullptr;
};
