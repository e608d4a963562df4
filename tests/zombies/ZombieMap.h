#pragma once
// A real map scene for zombie tests: its own player (the shipped template with the body the
// map gives it, its automatic fire off so that it does nothing at all) and gameplay controller,
// in play, with the spawner kept out of the way so that the test places every zombie itself.
#include <cmath>
#include <string>

#include "data/USER_SAVE_DATA_Script.h"
#include "platform/components/NavigationSystem.h"
#include "platform/scene/SceneManager.h"
#include "zombies/ZombieYard.h"

/// Distance in the ground plane.
inline float Flat_Distance(vq::Vec3 a, vq::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

class ZombieMap : public ZombieGround {
protected:
    static void SetUpTestSuite() {
        ZombieGround::SetUpTestSuite();
        static bool listening = false;
        if (listening) return;
        vq::SceneManager::AddSceneActivatedListener([](const std::string& name, const vq::Json& settings) {
            vq::NavigationSystem::Instance().BuildForScene(name, settings);
        });
        listening = true;
    }

    void TearDown() override {
        Frames(1);
        vq::NavigationSystem::Instance().Clear();
        AppFixture::TearDown();
    }

    /// Opens "Map_Scene_<map>" on `stage` and runs it into play.
    void Open_Map(int map, int stage = 25) {
        Link_Script::i().Now_Stage_Index = stage;
        Frames(1);  // the hub starts its services and loads the saved data
        USER_SAVE_DATA_Script& user = USER_SAVE_DATA_Script::i();
        user.Tutorial_Check_1 = true;
        user.Option_Auto_Shot = false;
        user.Player_Data_Save();
        user.Option_Data_Save();
        vq::SceneManager::LoadScene("Map_Scene_" + std::to_string(map));
        ASSERT_TRUE(Run_Until([&] { return (GamePlay = vq::World::Main().FindObjectOfType<GAMEPLAY_Script>()) != nullptr; }, 1));
        GamePlay->Screen_MAX_Zombie_Count = 0;
        ASSERT_TRUE(Run_Until([&] { return GamePlay->GamePlay_State_Get() == GAME_STATE::GAME_PLAY; }, 3));
        Player = GamePlay->Player_Script;
        ASSERT_NE(Player, nullptr);
        Player_OJ = &Player->gameObject();
        Player->Player_Now_HP = Player_Full_HP;
    }

    /// A point on the floor `ahead` metres in front of the player's start (it faces +z).
    vq::Vec3 Ahead(float ahead, float right = 0) const {
        vq::Vec3 at = Player_OJ->transform().position() + vq::Vec3{right, 0, ahead};
        at.y = 0;
        return at;
    }
};
