/*
 * Checks the transform hierarchy: how local poses combine into world poses, what reparenting
 * preserves, how siblings are ordered and how paths are looked up. Tests build small trees in a
 * world of their own, which TearDown clears, and compare positions with a tolerance because
 * rotation and scale bring rounding.
 */
#include <gtest/gtest.h>

#include "platform/scene/World.h"

using namespace vq;

namespace {

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

struct TransformTest : ::testing::Test {
    void TearDown() override { world.Clear(); }
    World world;
};

TEST_F(TransformTest, NestedWorldPose) {
    GameObject* a = world.CreateObject("a");
    a->transform().SetLocalPosition({10, 0, 0});
    a->transform().SetLocalEulerAngles({0, 90, 0});
    a->transform().SetLocalScale({2, 2, 2});
    GameObject* b = world.CreateObject("b", &a->transform());
    b->transform().SetLocalPosition({0, 0, 1});
    // One unit forward of a, scaled by 2, turned right: +2 on x.
    ExpectNear(b->transform().position(), {12, 0, 0});
    ExpectNear(b->transform().forward(), {1, 0, 0});
    b->transform().SetPosition({10, 4, 0});
    // The world offset from a is 4 up. The turn about y leaves it alone and the scale of 2 halves
    // it, giving a local y of 2.
    ExpectNear(b->transform().localPosition(), {0, 2, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldPoseUnlessAsked) {
    GameObject* a = world.CreateObject("a");
    a->transform().SetLocalPosition({5, 0, 0});
    GameObject* b = world.CreateObject("b");
    b->transform().SetLocalPosition({1, 1, 1});
    // By default the world pose is kept, so the local x becomes 1 - 5 = -4.
    b->transform().SetParent(&a->transform());
    ExpectNear(b->transform().position(), {1, 1, 1});
    // Without keeping the world pose, local -4 becomes world -4 here. Going back under a adds 5
    // again and returns to 1.
    b->transform().SetParent(nullptr, false);
    b->transform().SetParent(&a->transform(), false);
    ExpectNear(b->transform().localPosition(), {-4, 1, 1});  // the local pose is kept as it was
    ExpectNear(b->transform().position(), {1, 1, 1});
}

TEST_F(TransformTest, SiblingMoves) {
    GameObject* p = world.CreateObject("p");
    std::vector<GameObject*> kids;
    for (const char* n : {"a", "b", "c", "d"}) kids.push_back(world.CreateObject(n, &p->transform()));
    auto order = [&] {
        std::string s;
        for (Transform* t : p->transform().children()) s += t->gameObject().name();
        return s;
    };
    kids[3]->transform().SetAsFirstSibling();
    EXPECT_EQ(order(), "dabc");
    kids[0]->transform().SetAsLastSibling();
    EXPECT_EQ(order(), "dbca");
    // The index counts after the child is taken out: dbca without c is dba, and c goes in at 1 to
    // give dcba.
    kids[2]->transform().SetSiblingIndex(1);
    EXPECT_EQ(order(), "dcba");
    EXPECT_EQ(kids[1]->transform().GetSiblingIndex(), 2);
    // An index past the end is clamped to the last place.
    kids[1]->transform().SetSiblingIndex(99);
    EXPECT_EQ(order(), "dcab");
}

TEST_F(TransformTest, FindByPathAndNoCycles) {
    GameObject* p = world.CreateObject("Canvas");
    GameObject* panel = world.CreateObject("Panel", &p->transform());
    GameObject* button = world.CreateObject("Button", &panel->transform());
    // A transform's path starts below itself, while the world's path begins with the root object's
    // name.
    EXPECT_EQ(p->transform().Find("Panel/Button"), &button->transform());
    EXPECT_EQ(world.Find("Canvas/Panel/Button"), button);
    p->transform().SetParent(&button->transform());  // refused: would be a cycle
    EXPECT_EQ(p->transform().parent(), nullptr);
}

}  // namespace
