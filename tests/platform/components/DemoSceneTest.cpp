// The engine's physics demonstration map, run headless as the game would run it: a character
// walks into a wall and up a step, three agents walk around a wall to a moving target, and a
// ragdoll falls when pushed.
#include <gtest/gtest.h>

#include "platform/components/CharacterController.h"
#include "platform/components/Collider.h"
#include "platform/components/NavMeshAgent.h"
#include "platform/components/NavigationSystem.h"
#include "platform/components/Physics.h"
#include "platform/components/RenderSystem.h"
#include "platform/engine/Engine.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

using namespace vq;

namespace {

class DemoScene : public ::testing::Test {
protected:
    // Runs once for the suite. The engine and the scene manager outlive each case, so doing this
    // in SetUp would add the systems and the listener again and again.
    static void SetUpTestSuite() {
        resources::SetAssetsRoot(VQ_SOURCE_ASSETS);
        Engine& e = Engine::Main();
        e.AddSystem(&PhysicsSystem::Instance());
        e.AddSystem(&NavigationSystem::Instance());
        e.AddSystem(&RenderSystem::Instance());
        // Builds the navigation mesh whenever a scene becomes active. It has to be registered
        // before the first LoadScene, or the chasers would have no mesh to walk on.
        SceneManager::AddSceneActivatedListener([](const std::string& name, const Json& settings) {
            NavigationSystem::Instance().BuildForScene(name, settings);
        });
        SceneManager::SetWaitForReads(true);
    }
    void SetUp() override {
        SceneManager::LoadScene("Demo_Physics");
        // The scene is expected to be active after a single frame, which relies on the waiting for
        // reads switched on above.
        Run(1);
        ASSERT_EQ(SceneManager::activeSceneName(), "Demo_Physics");
    }
    void TearDown() override { World::Main().Clear(); }
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) Engine::Main().Frame(1.0f / 60);
    }
    static GameObject& Object(const char* path) {
        GameObject* o = World::Main().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
};

TEST_F(DemoScene, WalkerClimbsTheStepAndSlidesAlongTheWall) {
    GameObject& walker = Object("Walker");
    float highest = 0;
    // Height is sampled after each frame because the step is passed on the way, and the final
    // position alone would not show it.
    for (int i = 0; i < 60 * 6; ++i) {
        Run(1);
        highest = std::max(highest, walker.transform().position().y);
    }
    Vec3 p = walker.transform().position();
    EXPECT_GT(highest, 0.25f);  // stood on the 0.3 step on the way
    // The wall's centre is at 10; taking off half its thickness, 0.25, and the walker's radius,
    // 0.3, leaves 9.45 as the furthest its centre may get.
    EXPECT_LT(p.z, 10.0f - 0.25f - 0.3f);  // stopped by the wall's near face
    // It has to end more than half a unit sideways from x = -8, so a walker that merely stuck to
    // the wall fails.
    EXPECT_GT(p.x, -8.0f + 0.5f);  // slid sideways along it
    EXPECT_TRUE(walker.GetComponent<CharacterController>()->isGrounded());
}

TEST_F(DemoScene, ChasersWalkAroundTheWallToTheTarget) {
    ASSERT_NE(NavigationSystem::Instance().mesh(), nullptr);
    Run(60 * 12);
    // Read after the run because the target moves, so the chasers are measured against where it is
    // now.
    Vec3 target = Object("Target").transform().position();
    for (const char* name : {"Chaser_1", "Chaser_2", "Chaser_3"}) {
        Vec3 p = Object(name).transform().position();
        EXPECT_GT(p.z, 0.5f) << name << " is still in front of the wall";
        // Heights are set to zero so that the distance is along the ground. 4.5 leaves room for
        // three agents crowding round a target that keeps moving.
        EXPECT_LT(Distance(Vec3{p.x, 0, p.z}, Vec3{target.x, 0, target.z}), 4.5f) << name;
    }
}

TEST_F(DemoScene, AgentSwitchedOffKeepsItsPlaceAndStartsWhereItWasPut) {
    // Half a second under way, so the agent is switched off in mid-walk and not before it has
    // begun.
    Run(30);
    GameObject& chaser = Object("Chaser_1");
    auto* agent = chaser.GetComponent<NavMeshAgent>();
    agent->SetEnabled(false);
    Vec3 held = chaser.transform().position();
    Run(60);
    // Compared exactly: an agent that is off may not write its position at all.
    EXPECT_EQ(chaser.transform().position(), held);
    chaser.transform().SetPosition({-10, 0, 8});  // placed at a spawn point while off
    agent->SetEnabled(true);
    // One frame is enough to show an agent jumping back to where it was switched off, and short
    // enough for 0.3 to cover its first movement from the new place.
    Run(1);
    Vec3 p = chaser.transform().position();
    EXPECT_NEAR(p.x, -10, 0.3f);
    EXPECT_NEAR(p.z, 8, 0.3f);
}

TEST_F(DemoScene, RagdollFallsWhenPushed) {
    GameObject& torso = Object("Ragdoll/Torso");
    Vec3 start = torso.transform().position();
    Run(30);
    // Exact again, as a kinematic body is not moved by gravity during this half second.
    EXPECT_EQ(torso.transform().position(), start);  // held by its kinematic pose
    // The test itself pushes nothing; the shove has to come from the scene while these three
    // seconds run.
    Run(60 * 3);
    Vec3 end = torso.transform().position();
    EXPECT_LT(end.y, start.y - 0.5f);
    EXPECT_GT(end.z, start.z + 0.3f);
    // The head stays near the torso: the joint holds.
    EXPECT_LT(Distance(Object("Ragdoll/Head").transform().position(), end), 1.2f);
}

TEST_F(DemoScene, QueriesAnswerWithSceneColliders) {
    auto hit = Physics::Raycast({0, 1, -5}, {0, 0, 1}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject().name(), "Middle_Wall");
    // The wall is centred at z = 0 and 0.5 thick, so the ray from -5 meets its face at -0.25,
    // after 4.75.
    EXPECT_NEAR(hit->distance, 5 - 0.25f, 0.01f);
    EXPECT_EQ(hit->gameObject().tag(), "Wall");
    auto all = Physics::RaycastAll({0, 1, -20}, {0, 0, 1}, 40);
    ASSERT_GE(all.size(), 3u);
    // Hits must come sorted from near to far, as the two checks here go by index.
    EXPECT_EQ(all[0].gameObject().name(), "Wall_S");
    EXPECT_EQ(all[1].gameObject().name(), "Middle_Wall");
    // The sphere reaches from z = -2 to 0 and so passes the wall's near face. Other colliders may
    // overlap it too, hence the search by name.
    auto near = Physics::OverlapSphere({0, 1, -1}, 1.0f);
    EXPECT_NE(std::find_if(near.begin(), near.end(), [](Collider* c) { return c->gameObject().name() == "Middle_Wall"; }), near.end());
}

}  // namespace
