/*
 * Checks that physics bodies and colliders keep in step with the game objects that carry them,
 * using falls, moves, resizes and ray queries. Objects are built in the one shared World, stepped
 * together with the shared PhysicsSystem, and cleared after each case so that no collider is left
 * to answer the next one's rays. Resizing and hiding are queried without a step in between, so
 * they must take effect at once, while moved transforms are given a step first. A Rigidbody is
 * added before its collider, inside a build that ends with AwakeTree.
 */
#include <gtest/gtest.h>

#include "platform/components/CharacterController.h"
#include "platform/components/Collider.h"
#include "platform/components/Collision.h"
#include "platform/components/Physics.h"
#include "platform/components/Rigidbody.h"
#include "platform/scene/World.h"

using namespace vq;

namespace {

// A probe put on a falling object. It counts the beginnings of contact, not the frames spent
// touching, and `point` keeps its old value when a collision brings no contacts.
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
            // Physics is told the frame's time before the objects update, and EndFrame closes the
            // frame. 120 frames make two seconds.
            PhysicsSystem::Instance().BeginFrame(1.0f / 60);
            World::Main().Update(1.0f / 60, 1.0f / 60);
            World::Main().EndFrame(1.0f / 60);
        }
    }
    GameObject* Floor() {
        GameObject* floor = World::Main().CreateObject("Floor");
        // The box is 1 thick and centred at -0.5, so its top lies at y = 0 and resting heights can
        // be read directly. It reaches 10 to each side.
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
        // Wakes the components added during the build, now that both are on the object.
        World::Main().AwakeTree(*ball);
        return ball;
    }
};

TEST_F(Bodies, ABodyFallsOntoTheFloorAndItsObjectFollows) {
    Floor();
    GameObject* ball = Ball({0, 3, 0});
    auto* hits = ball->AddComponent<Hits>();
    // A drop of 2.5 takes about 0.7 s under Earth's gravity, so two seconds leave the ball at
    // rest, with its centre one radius, 0.5, above the floor.
    Step(120);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
    // Lying on the floor must not count as a new collision, nor may a bounce.
    EXPECT_EQ(hits->collisions, 1);
    EXPECT_EQ(hits->other, "Floor");
    EXPECT_NEAR(hits->point.y, 0.0f, 0.05f);
}

TEST_F(Bodies, MovingAStaticColliderMovesItInTheWorld) {
    GameObject* floor = Floor();
    floor->transform().SetPosition({0, -0.5f, 100});
    Step(1);
    // The ray runs from y = 5 down to -5, so it would cross the floor's top if the collider had
    // stayed behind.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10));
    EXPECT_TRUE(Physics::Raycast({0, 5, 100}, {0, -1, 0}, 10));
}

TEST_F(Bodies, ResizingABoxInTheWorldResizesItsCollider) {
    GameObject* floor = Floor();  // sized once it is in the world
    EXPECT_TRUE(Physics::Raycast({8, 5, 0}, {0, -1, 0}, 10));
    // The half width shrinks from 10 to 1, so x = 8 is now off the box and x = 0.5 still on it.
    floor->GetComponent<BoxCollider>()->SetSize({2, 1, 2});
    EXPECT_FALSE(Physics::Raycast({8, 5, 0}, {0, -1, 0}, 10));
    EXPECT_TRUE(Physics::Raycast({0.5f, 5, 0}, {0, -1, 0}, 10));
    // A body rests on its new size.
    GameObject* crate = World::Main().CreateObject("Crate");
    crate->transform().SetPosition({0, 3, 0});
    World::Main().BeginBuild();
    crate->AddComponent<Rigidbody>();
    crate->AddComponent<BoxCollider>();
    World::Main().EndBuild();
    World::Main().AwakeTree(*crate);
    // Resized after it has woken, so the live body has to take the new shape. At 3 high it comes
    // to rest with its centre at 1.5; with the old shape it would settle lower.
    crate->GetComponent<BoxCollider>()->SetSize({1, 3, 1});
    Step(120);
    EXPECT_NEAR(crate->transform().position().y, 1.5f, 0.05f);
}

TEST_F(Bodies, AHiddenColliderTakesNoPartAndADestroyedOneIsGone) {
    GameObject* floor = Floor();
    floor->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10));
    floor->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10));
    World::Main().Destroy(floor);
    // Closes the frame in which the floor was destroyed, with no time passing, before the ray asks
    // again.
    World::Main().EndFrame(0);
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10));
}

// Hit parts ride a moving object as kinematic bodies: a ray finds the nearest part where the
// object went, and passes through a character controller, which has no collider to answer.
TEST_F(Bodies, ARayPassesThroughACharacterToTheNearestPartOfAMovedObject) {
    GameObject* walker = World::Main().CreateObject("Walker");
    walker->AddComponent<CharacterController>();
    GameObject* zombie = World::Main().CreateObject("Zombie");
    zombie->transform().SetPosition({0, 0, 10});
    for (const char* name : {"Front", "Back"}) {
        GameObject* part = World::Main().CreateObject(name);
        part->transform().SetParent(&zombie->transform());
        // The boxes are 0.5 deep, so Front covers -0.25 to 0.25 and Back 0.35 to 0.85 from the
        // zombie. The gap keeps them two separate hits on one ray.
        part->transform().SetLocalPosition({0, 0, name[0] == 'F' ? 0.0f : 0.6f});
        World::Main().BeginBuild();
        part->AddComponent<Rigidbody>()->SetKinematic(true);
        part->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        World::Main().EndBuild();
        World::Main().AwakeTree(*part);
    }
    Step(1);
    // The parts first settle at 10. Moving the parent alone must carry both bodies along in the
    // next step.
    zombie->transform().SetPosition({0, 0, 4});
    Step(1);
    auto hit = Physics::Raycast({0, 0, -5}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject().name(), "Front");
    // From -5 to the front face at 4 - 0.25 = 3.75 makes 8.75. The walker stands at the origin, in
    // the way of the ray.
    EXPECT_NEAR(hit->distance, 8.75f, 1e-3f);
    auto line = Physics::Linecast({0, 0, -5}, {0, 0, 20});
    ASSERT_TRUE(line);
    EXPECT_EQ(line->gameObject().name(), "Front");
    EXPECT_EQ(Physics::RaycastAll({0, 0, -5}, {0, 0, 1}).size(), 2u) << "both parts, not the character";
}

}  // namespace
