/*
 * Steps small scenes and checks the contact events the world offers after each step: their phases,
 * both sides' views, contact points, and how layers, triggers and changes made between steps
 * affect them. RunFrames joins the events of many steps in order, and Of picks out one collider's
 * view in one phase. Two tests first let a ball fall asleep, so that later changes have to reach a
 * body that is at rest.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsScene.h"

namespace vq {
namespace {

using test::AddBox;
using test::AddFloor;
using test::AddSphere;
using test::Dynamic;
using test::Kinematic;
using test::kFrame;

std::vector<ContactEvent> RunFrames(PhysicsWorld& world, int frames) {
    std::vector<ContactEvent> all;
    for (int i = 0; i < frames; ++i) {
        world.Step(kFrame);
        // Copied after each step, because the next step brings its own set of events.
        all.insert(all.end(), world.Events().begin(), world.Events().end());
    }
    return all;
}

std::vector<ContactEvent> Of(const std::vector<ContactEvent>& events, ColliderId self, ContactPhase phase) {
    std::vector<ContactEvent> out;
    for (const ContactEvent& e : events)
        if (e.self.id == self && e.phase == phase) out.push_back(e);
    return out;
}

TEST(PhysicsContacts, ALandingIsReportedOnceToBothSidesWithItsContactPoint) {
    PhysicsWorld world;
    ColliderId floor = AddFloor(world);
    ColliderDesc ball;
    ball.shape = SphereShape{0.5f, {}};
    ball.position = {2, 1.5f, 3};
    ball.body = Dynamic(1);
    ball.user = 42;
    ball.tag = "Grenade";
    ColliderId grenade = world.AddCollider(ball);

    auto events = RunFrames(world, 90);
    auto onBall = Of(events, grenade, ContactPhase::Enter);
    auto onFloor = Of(events, floor, ContactPhase::Enter);
    ASSERT_EQ(onBall.size(), 1u) << "resting afterwards is no new contact";
    ASSERT_EQ(onFloor.size(), 1u);

    EXPECT_EQ(onBall[0].other.id, floor);
    EXPECT_EQ(onBall[0].other.tag, "Floor");
    EXPECT_EQ(onFloor[0].other.user, 42u);
    EXPECT_EQ(onFloor[0].other.tag, "Grenade");
    EXPECT_FALSE(onBall[0].trigger);
    ASSERT_FALSE(onBall[0].contacts.empty());
    const ContactPoint& contact = onBall[0].contacts[0];
    EXPECT_NEAR(contact.point.x, 2.0f, 0.05f);
    EXPECT_NEAR(contact.point.y, 0.0f, 0.05f);
    EXPECT_NEAR(contact.point.z, 3.0f, 0.05f);
    EXPECT_NEAR(contact.normal.y, 1.0f, 1e-3f) << "towards the ball, away from the floor";
    ASSERT_FALSE(onFloor[0].contacts.empty());
    // The normal points towards the event's own side, so the two views of one contact have
    // opposite signs.
    EXPECT_NEAR(onFloor[0].contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_TRUE(Of(events, grenade, ContactPhase::Exit).empty());
}

TEST(PhysicsContacts, StayEventsOnlyWhenAskedFor) {
    PhysicsWorld world;
    AddFloor(world);
    ColliderId ball = AddSphere(world, {0, 0.5f, 0}, 0.5f, Dynamic(1));
    EXPECT_TRUE(Of(RunFrames(world, 30), ball, ContactPhase::Stay).empty());
    world.SetReportStay(true);
    // The Enter came during the first run, so this one gives a Stay in each of its 30 steps.
    EXPECT_EQ(Of(RunFrames(world, 30), ball, ContactPhase::Stay).size(), 30u);
}

TEST(PhysicsContacts, ATriggerReportsEnterAndExitWithoutStoppingTheBody) {
    PhysicsWorld world;
    ColliderDesc zone;
    zone.shape = BoxShape{{4, 1, 4}, {}};
    zone.position = {0, 5, 0};
    zone.trigger = true;
    ColliderId trigger = world.AddCollider(zone);
    ColliderId ball = AddSphere(world, {0, 7, 0}, 0.25f, Dynamic(1));

    // The zone spans y = 4.5 to 5.5 and nothing lies below it, so the ball enters from above,
    // leaves and keeps falling.
    auto events = RunFrames(world, 90);
    auto enter = Of(events, ball, ContactPhase::Enter);
    ASSERT_EQ(enter.size(), 1u);
    EXPECT_TRUE(enter[0].trigger);
    EXPECT_EQ(enter[0].other.id, trigger);
    EXPECT_EQ(Of(events, trigger, ContactPhase::Enter).size(), 1u);
    EXPECT_EQ(Of(events, ball, ContactPhase::Exit).size(), 1u);
    EXPECT_EQ(Of(events, trigger, ContactPhase::Exit).size(), 1u);
    EXPECT_LT(world.GetPose(ball).position.y, 3.0f) << "fell straight through";
}

TEST(PhysicsContacts, LayersThatDoNotTouchPassThroughEachOther) {
    PhysicsWorld world;
    AddBox(world, {0, -0.5f, 0}, {100, 1, 100}, std::nullopt, 9);
    ColliderDesc ball;
    ball.shape = SphereShape{0.5f, {}};
    ball.position = {0, 2, 0};
    ball.body = Dynamic(1);
    ball.layer = 4;
    ColliderId id = world.AddCollider(ball);
    LayerMatrix matrix;
    matrix.Set(4, 9, false);
    world.SetLayerMatrix(matrix);
    auto events = RunFrames(world, 60);
    EXPECT_TRUE(events.empty());
    EXPECT_LT(world.GetPose(id).position.y, -1.0f);

    matrix.Set(4, 9, true);
    world.SetLayerMatrix(matrix);
    // The ball has fallen below the ground, so it is put back above it, and its speed is cleared
    // to make the second drop start from rest.
    world.SetPose(id, {{0, 2, 0}, {}});
    world.SetVelocity(id, {});
    RunFrames(world, 90);
    EXPECT_NEAR(world.GetPose(id).position.y, 0.5f, 0.05f) << "touching again once the matrix allows it";
}

TEST(PhysicsContacts, LayerAndTriggerChangesTakeEffectAtOnce) {
    struct Case {
        const char* what;
        void (*change)(PhysicsWorld&, ColliderId ground);
        bool stopsTheBall;
    };
    const Case cases[] = {
        {"unchanged", [](PhysicsWorld&, ColliderId) {}, true},
        {"moved to a layer the ball ignores", [](PhysicsWorld& w, ColliderId g) { w.SetLayer(g, 9); }, false},
        {"made a trigger", [](PhysicsWorld& w, ColliderId g) { w.SetTrigger(g, true); }, false},
        {"disabled", [](PhysicsWorld& w, ColliderId g) { w.SetEnabled(g, false); }, false},
    };
    for (const Case& c : cases) {
        PhysicsWorld world;
        LayerMatrix matrix;
        matrix.Set(0, 9, false);
        world.SetLayerMatrix(matrix);
        ColliderId ground = AddFloor(world);
        ColliderId ball = AddSphere(world, {0, 0.6f, 0}, 0.5f, Dynamic(1));
        RunFrames(world, 240);
        // An awake ball would notice the change in any case, so without sleep the test would not
        // show that the change wakes it.
        ASSERT_TRUE(world.IsSleeping(ball)) << "resting long enough to sleep";
        c.change(world, ground);
        RunFrames(world, 60);
        // At rest the centre is at 0.5; below 0.4 it has lost the ground.
        EXPECT_EQ(world.GetPose(ball).position.y > 0.4f, c.stopsTheBall) << c.what;
    }
}

// A body at rest still meets what the game moves by hand or adds next to it, and a trigger what
// is moved into it, though the broadphase keeps those colliders apart from bodies and triggers.
TEST(PhysicsContacts, ABodyAtRestAndATriggerMeetCollidersMovedByHandOrAdded) {
    // The values also index `names`, so both must keep the same order.
    enum Way { kKinematicBody, kMovedStatic, kAddedStatic };
    const char* names[] = {"a kinematic body moved in", "a static collider moved in", "a static collider added"};
    for (Way way : {kKinematicBody, kMovedStatic, kAddedStatic}) {
        PhysicsWorld world;
        AddFloor(world);
        ColliderId ball = AddSphere(world, {0, 0.5f, 0}, 0.5f, Dynamic(1));
        ColliderDesc zone;
        zone.shape = BoxShape{{1, 1, 1}, {}};
        zone.position = {0, 0.5f, 10};
        zone.trigger = true;
        ColliderId trigger = world.AddCollider(zone);
        RunFrames(world, 240);
        ASSERT_TRUE(world.IsSleeping(ball)) << names[way];

        std::vector<ContactEvent> events;
        auto step = [&] {
            world.Step(kFrame);
            events.insert(events.end(), world.Events().begin(), world.Events().end());
        };
        ColliderId other;
        if (way == kAddedStatic) {
            // Spans x = 0.3 to 1.3 while the ball reaches 0.5, so they overlap by 0.2 from the
            // start and one step must report it.
            other = AddBox(world, {0.8f, 0.5f, 0}, {1, 1, 1});
            step();
        } else {
            // Both branches need a common type, hence the explicit optional around the body.
            other = AddBox(world, {-5, 0.5f, 0}, {1, 1, 1}, way == kKinematicBody ? std::optional(Kinematic()) : std::nullopt);
            // 51 poses carry the box from x = -5 to 0 at 0.1 per frame. Its leading face meets the
            // ball's edge at -0.5 when the centre reaches -1, at f = 40, and ends up covering the
            // place where the ball rested.
            for (int f = 0; f <= 50; ++f) {
                world.SetPose(other, {{-5 + 0.1f * static_cast<float>(f), 0.5f, 0}, {}});
                step();
            }
        }
        auto met = Of(events, ball, ContactPhase::Enter);
        EXPECT_TRUE(std::any_of(met.begin(), met.end(), [&](const ContactEvent& e) { return e.other.id == other; }))
            << names[way];
        // A push is asked of the kinematic body alone; the colliders without a body are checked
        // just for the contact.
        if (way == kKinematicBody) EXPECT_GT(world.GetPose(ball).position.x, 0.5f) << "pushed aside";

        world.SetPose(other, {{0, 0.5f, 10}, {}});
        // Drops what the approach produced, so the count below covers the one step after the jump
        // into the trigger.
        events.clear();
        step();
        auto entered = Of(events, trigger, ContactPhase::Enter);
        ASSERT_EQ(entered.size(), 1u) << names[way];
        EXPECT_EQ(entered[0].other.id, other) << names[way];
    }
}

TEST(PhysicsContacts, AHandlerMayRemoveTheCollidersItIsTold) {
    PhysicsWorld world;
    AddFloor(world);
    std::vector<ColliderId> shells;
    for (int i = 0; i < 5; ++i) shells.push_back(AddSphere(world, {static_cast<float>(i), 0.6f, 0}, 0.5f, Dynamic(1)));
    int removed = 0;
    for (int frame = 0; frame < 30; ++frame) {
        world.Step(kFrame);
        // Remove is called while this list is being walked, so the list has to stay intact through
        // it.
        for (const ContactEvent& e : world.Events()) {
            // The floor gets Enter events too, and HasBody spares it. Exists comes first because
            // an earlier event in the list may already have removed this ball, which would count
            // it twice.
            if (e.phase == ContactPhase::Enter && world.Exists(e.self.id) && world.HasBody(e.self.id)) {
                world.Remove(e.self.id);
                ++removed;
            }
        }
    }
    EXPECT_EQ(removed, 5);
    for (ColliderId shell : shells) EXPECT_FALSE(world.Exists(shell));
    EXPECT_EQ(world.Step(kFrame), 1);
}

}  // namespace
}  // namespace vq
