#include <gtest/gtest.h>

#include "platform/components/Collider.h"
#include "platform/components/Collision.h"
#include "platform/components/Physics.h"
#include "platform/components/Rigidbody.h"
#include "platform/scene/World.h"

using namespace vq;

namespace {

struct Hits : Component {
    int collisions = 0;
    std::string other;
    Vec3 point;
    void OnCollisionEnter(const Collision& c) override {
        ++collisions;
        other = c.collider->gameObject().name();
        if (!c.contacts.empty()) point = c.contacts[0].point;
    }
};

class Bodies : public ::testing::Test {
protected:
    void TearDown() override { World::Main().Clear(); }
    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            PhysicsSystem::Instance().BeginFrame(1.0f / 60);
            World::Main().Update(1.0f / 60, 1.0f / 60);
            World::Main().EndFrame(1.0f / 60);
        }
    }
    GameObject* Floor() {
        GameObject* floor = World::Main().CreateObject("Floor");
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
        return floor;
    }
    GameObject* Ball(Vec3 at) {
        GameObject* ball = World::Main().CreateObject("Ball");
        ball->transform().SetPosition(at);
        // The body comes first so that the collider is made with it.
        World::Main().BeginBuild();
        ball->AddComponent<Rigidbody>();
        ball->AddComponent<SphereCollider>();
        World::Main().EndBuild();
        World::Main().AwakeTree(*ball);
        return ball;
    }
};

TEST_F(Bodies, ABodyFallsOntoTheFloorAndItsObjectFollows) {
    Floor();
    GameObject* ball = Ball({0, 3, 0});
    auto* hits = ball->AddComponent<Hits>();
    Step(120);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
    EXPECT_EQ(hits->collisions, 1);
    EXPECT_EQ(hits->other, "Floor");
    EXPECT_NEAR(hits->point.y, 0.0f, 0.05f);
}

TEST_F(Bodies, MovingAStaticColliderMovesItInTheWorld) {
    GameObject* floor = Floor();
    floor->transform().SetPosition({0, -0.5f, 100});
    Step(1);
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10));
    EXPECT_TRUE(Physics::Raycast({0, 5, 100}, {0, -1, 0}, 10));
}

TEST_F(Bodies, AHiddenColliderTakesNoPartAndADestroyedOneIsGone) {
    GameObject* floor = Floor();
    floor->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10));
    floor->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10));
    World::Main().Destroy(floor);
    World::Main().EndFrame(0);
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10));
}

}  // namespace
