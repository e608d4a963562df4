// The five map scenes: each opens with its controller, screens and player, names at least six
// spawn points tagged out of the player's way, keeps its walls and props tagged "Wall", and
// bakes a navigation mesh on which every spawn point reaches the player's start.
#include <gtest/gtest.h>

#include "app/AppFixture.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GAMEPLAY_UI_Script.h"
#include "platform/components/CameraComponent.h"
#include "platform/components/NavigationSystem.h"
#include "platform/components/Physics.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace {

class Maps : public AppFixture {
protected:
    static void SetUpTestSuite() {
        AppFixture::SetUpTestSuite();
        vq::Engine::Main().AddSystem(&vq::PhysicsSystem::Instance());
        vq::Engine::Main().AddSystem(&vq::NavigationSystem::Instance());
        vq::SceneManager::AddSceneActivatedListener([](const std::string& name, const vq::Json& settings) {
            vq::NavigationSystem::Instance().BuildForScene(name, settings);
        });
    }
};

TEST_F(Maps, EveryMapIsAPlayableArena) {
    for (int map = 1; map <= 5; ++map) {
        std::string name = "Map_Scene_" + std::to_string(map);
        SCOPED_TRACE(name);
        vq::SceneManager::LoadScene(name);
        Frames(2);
        ASSERT_EQ(vq::SceneManager::activeSceneName(), name);
        vq::World& world = vq::World::Main();
        GAMEPLAY_Script* gameplay = world.FindObjectOfType<GAMEPLAY_Script>();
        ASSERT_NE(gameplay, nullptr);
        EXPECT_NE(gameplay->GamePlay_UI_Script, nullptr);
        EXPECT_NE(world.Find("Canvas"), nullptr);
        EXPECT_NE(world.Find("EventSystem"), nullptr);
        vq::GameObject* player = world.Find("Player");
        ASSERT_NE(player, nullptr);
        EXPECT_GE(gameplay->Respawn_Point_OJ.size(), 6u);
        EXPECT_GE(world.FindAllWithTag("Wall").size(), 20u) << "floor, walls and props";

        const vq::NavMesh* mesh = vq::NavigationSystem::Instance().mesh();
        ASSERT_NE(mesh, nullptr);
        vq::Vec3 start = player->transform().position();
        vq::CameraComponent* camera = world.FindObjectOfType<vq::CameraComponent>();
        ASSERT_NE(camera, nullptr) << "the player's eye";
        for (vq::GameObject* point : gameplay->Respawn_Point_OJ) {
            ASSERT_NE(point, nullptr);
            vq::NavPath path = mesh->FindPath(point->transform().position(), start);
            EXPECT_EQ(path.status, vq::NavPath::Status::Complete) << point->name();
            // Out of the first view: behind the player, or with a wall between.
            vq::Vec3 eye = camera->transform().position();
            vq::Vec3 target = point->transform().position() + vq::Vec3{0, 1.0f, 0};
            bool behind = target.z < eye.z + 1.0f;
            bool hidden = vq::Physics::Linecast(eye, target).has_value();
            EXPECT_TRUE(behind || hidden) << point->name() << " is in plain sight";
        }
    }
}

}  // namespace
